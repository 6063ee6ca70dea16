# A local stand-in for the web services the game and its tools call: "/" answers the connectivity probe,
# "/translate_a/single" answers like the translation service, "[[["<tl>:<q>", q]], null, "ru"]" split in two
# segments so joining is tested. Prints its port, then serves until killed or until 120 s have passed.
import http.server, json, sys, threading, urllib.parse

class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        url = urllib.parse.urlparse(self.path)
        if url.path.endswith("/translate_a/single"):
            q = urllib.parse.parse_qs(url.query)
            keys = [k for k, _ in urllib.parse.parse_qsl(url.query)]
            if keys != ["client", "sl", "tl", "dt", "q"] or q["sl"] != ["ru"] or q["client"] != ["gtx"]:
                self.send_response(400); self.end_headers(); return
            tl, text = q["tl"][0], q["q"][0]
            body = json.dumps([[[tl + ":", text, None, None], [text, text, None, None]], None, "ru"]).encode()
        else:
            body = b"ok"
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def log_message(self, *args):
        pass

server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
threading.Timer(120, server.shutdown).start()
server.serve_forever()

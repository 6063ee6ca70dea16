#!/bin/bash
# The translation tool against a local server that answers like the service, and without an endpoint.
set -u
tool="$1"; src="$2"
work=$(mktemp -d); trap 'kill $server 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$work/none"
echo '{"probe": {"url": "http://127.0.0.1:9/"}, "web": {"connectTimeoutSeconds": 1, "totalTimeoutSeconds": 2}, "ads": {"rewardedUnitId": "x"}, "translation": {"endpoint": ""}}' > "$work/none/config.json"
"$tool" --content "$work/none" "Привет" > "$work/out" 2> "$work/err" && fail "no endpoint must exit non-zero"
grep -q "no translation endpoint configured" "$work/err" || fail "no endpoint: $(cat "$work/err")"

python3 "$src/tests/local_service.py" > "$work/port" & server=$!
for _ in $(seq 50); do [ -s "$work/port" ] && break; sleep 0.1; done
port=$(cat "$work/port"); [ -n "$port" ] || fail "the local service did not start"

printf 'Меч & щит?\n' > "$work/in.txt"
"$tool" --endpoint "http://127.0.0.1:$port" --in "$work/in.txt" --out "$work/tr.json" "Привет" || fail "translation run failed"
python3 - "$work/tr.json" <<'PY' || fail "translated slots"
import json, sys
out = json.load(open(sys.argv[1]))
codes = ["en", "fr", "vi", "es", "it", "de", "hi", "zh", "ko", "ar", "id", "pt", "bn"]
assert [o["src"] for o in out] == ["Привет", "Меч & щит?"], out
for o in out:
    assert o["translates"] == [c + ":" + o["src"] for c in codes], o
PY

"$tool" --endpoint "http://127.0.0.1:9" "Привет" > /dev/null 2> "$work/err" && fail "a dead endpoint must exit non-zero"
grep -q "13 requests failed" "$work/err" || fail "dead endpoint: $(cat "$work/err")"
echo "translation tool: 3 passed, 0 failed"

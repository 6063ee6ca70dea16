/*
 * Translates one text into a row of languages through a web endpoint, one request after another.
 * GetTranslate stores the text and the callback, and TranslateThis sends the request for the
 * current slot through Exper and Process. The reply's callback fills that slot, moves currentIndex
 * on and calls TranslateThis again, until the last slot is done and the caller gets Src. Src,
 * callBack and currentIndex belong to a single run, so begin the next one after the callback has
 * come.
 */
#include "services/online/AutoTranslate.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/core/Reflect.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/PlatformConfig.h"
#include "services/language/LangSource.h"

REGISTER_COMPONENT(AutoTranslate);

void AutoTranslate::Reflect(Fields<AutoTranslate>& f) {
    f("isDebug", &AutoTranslate::isDebug);
    f("testOnStart", &AutoTranslate::testOnStart);
    f("endpoint", &AutoTranslate::endpoint);
}

namespace {
// Percent-encodes byte by byte, so a space becomes "%20" and a two-byte UTF-8 letter such as "Э"
// becomes "%D0%AD". The bytes are read as unsigned because a negative value would break both
// isalnum and the hex index.
std::string Escape(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}
}  // namespace

std::string AutoTranslate::RequestUrl(const std::string& base, const std::string& targetLang,
                                      const std::string& sourceText) {
    std::string url = base;
    const std::string path = "translate_a/single";
    // A base that already ends in the path is kept; otherwise the path is added with exactly one
    // slash between them.
    if (!url.ends_with(path)) url += (url.ends_with("/") ? "" : "/") + path;
    return url + "?client=gtx&sl=ru&tl=" + Escape(targetLang) + "&dt=t&q=" + Escape(sourceText);
}

std::string AutoTranslate::ParseReply(const std::string& reply, std::string* firstSegment) {
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next line
    // turns into an empty result.
    auto doc = nlohmann::json::parse(reply, nullptr, false);
    if (doc.is_discarded() || !doc.is_array() || doc.empty() || !doc[0].is_array()) return "";
    std::string result;
    bool first = true;
    for (const auto& segment : doc[0]) {
        // Segments without a leading string are skipped and do not count as the first. For
        // example, [[["One. "],[null],["Two."]]] gives "One. Two." with "One. " as the first
        // segment.
        if (!segment.is_array() || segment.empty() || !segment[0].is_string()) continue;
        std::string piece = segment[0].get<std::string>();
        if (first && firstSegment) *firstSegment = piece;
        first = false;
        result += piece;
    }
    return result;
}

void AutoTranslate::Start() {
    if (testOnStart) Exper("en", "Это работает!", [](const std::string&) {});
}

void AutoTranslate::Exper(const std::string& destlang, const std::string& src,
                          std::function<void(std::string)> callback) {
    StartCoroutine(Process(destlang, src, std::move(callback)));
}

// The strings and the callback are taken by value because the coroutine goes on over later frames,
// when the caller's own may be gone.
Routine AutoTranslate::Process(std::string targetLang, std::string sourceText,
                               std::function<void(std::string)> callback) {
    std::string base = endpoint.empty() ? PlatformConfig::Get().translationEndpoint : endpoint;
    WebRequest req = WebRequest::Get(RequestUrl(base, targetLang, sourceText));
    while (!req.isDone()) co_await NextFrame();
    if (!req.ok()) {
        translatedText = req.error();
        ++failures;
        if (callback) callback(req.error());  // the error takes the slot; the run goes on
        co_return;
    }
    std::string first;
    std::string result = ParseReply(req.text(), &first);
    // The field keeps just the first segment, while the callback gets all the pieces joined.
    translatedText = first;
    Log::Info(req.text() + " \n" + result);
    if (callback) callback(result);
}

void AutoTranslate::GetTranslate(TranslateSource text, std::function<void(const TranslateSource&)> callback) {
    Src = std::move(text);
    callBack = std::move(callback);
    currentIndex = 0;
    TranslateThis();
}

void AutoTranslate::TranslateThis() {
    if (currentIndex >= LangSource::SlotCount) {
        Log::Info("Zhiend");
        if (callBack) callBack(Src);
        return;
    }
    int slot = currentIndex;
    Log::Info(std::to_string(currentIndex) + " k");
    // The slot is captured by value so the reply lands in the slot it was asked for, and self is
    // tested before any member is touched because the object may be destroyed while the request
    // runs.
    Exper(LangSource::arr[size_t(slot)], Src.src,
          [this, self = Ref<AutoTranslate>(this), slot](std::string text) {
              if (!self) return;
              Src.translates[size_t(slot)] = std::move(text);
              currentIndex = slot + 1;
              TranslateThis();
          });
}

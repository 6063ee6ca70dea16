#pragma once
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Routine.h"
#include "services/online/TranslateSource.h"

// A developer tool: asks the configured web translation endpoint for a Russian text in each of the 13
// languages, one after the other, and hands back the filled slots. The game itself never calls it.
class AutoTranslate : public Behaviour {
public:
    bool isDebug = false;
    std::string translatedText;
    int currentIndex = 0;
    TranslateSource Src;
    std::function<void(const TranslateSource&)> callBack;
    bool testOnStart = true;  // the scene tool's one automatic request; the command-line tool turns it off
    std::string endpoint;     // the configured endpoint when empty
    int failures = 0;         // requests that came back with an error (their slot holds the error text)

    void Start() override;
    void GetTranslate(TranslateSource text, std::function<void(const TranslateSource&)> callback);
    void Exper(const std::string& destlang, const std::string& src,
               std::function<void(std::string)> callback);
    Routine Process(std::string targetLang, std::string sourceText,
                    std::function<void(std::string)> callback);
    void TranslateThis();

    // The request's address: the endpoint's "translate_a/single" with the query in its fixed order.
    static std::string RequestUrl(const std::string& endpoint, const std::string& targetLang,
                                  const std::string& sourceText);
    // The reply's translated pieces joined; empty when the reply is not the expected JSON.
    static std::string ParseReply(const std::string& reply, std::string* firstSegment = nullptr);

    static void Reflect(Fields<AutoTranslate>& f);
};

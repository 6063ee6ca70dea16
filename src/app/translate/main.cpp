// The developer's translation tool: fills the 13 translation slots of Russian texts from the configured
// web translation endpoint and writes them as JSON.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/PlatformConfig.h"
#include "services/online/AutoTranslate.h"

namespace {
const char* kUsage = R"(usage: platformer-translate [options] [TEXT...]
  --endpoint URL   the translation endpoint (default: "translation.endpoint" of data/config.json)
  --content DIR    the content folder whose config.json to read (default: data/)
  --in FILE        Russian texts, one a line (besides those given as arguments)
  --out FILE       where the JSON goes (default: standard output)
Writes [{"src": TEXT, "translates": [13 slots: en fr vi es it de hi zh ko ar id pt bn]}, ...].
)";

// Writes to standard error, so standard output carries nothing but the JSON, and hands the status
// back for `return Fail(...)`. Status 2 stands for wrong usage or configuration, 1 for failed
// reading, writing or translating.
int Fail(const std::string& message, int status) {
    std::fprintf(stderr, "platformer-translate: %s\n", message.c_str());
    return status;
}
}  // namespace

// Reads the options, settles the endpoint, gathers the texts and translates them one after another
// while running engine frames. The JSON is written only after the last text, so a timeout part way
// leaves no output.
int main(int argc, char** argv) {
    std::string endpoint, content = std::string(PLATFORMER_SOURCE_DIR) + "/data", in, out;
    std::vector<std::string> texts;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves `i` past it, so the loop does not read it again as a
        // text. Whatever follows is taken as the value, even if it starts with dashes: `--out
        // --in` names a file "--in".
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "platformer-translate: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == "--endpoint") {
            endpoint = value();
        } else if (a == "--content") {
            content = value();
        } else if (a == "--in") {
            in = value();
        } else if (a == "--out") {
            out = value();
        } else if (a.starts_with("--")) {
            return Fail("unknown option \"" + a + "\"\n" + kUsage, 2);
        } else {
            // Only a double dash marks an unknown option, so "-x" is taken as a text.
            texts.push_back(a);
        }
    }
    Log::SetQuiet(true);
    // Must come before the configuration is first asked for, since `--content` chooses the folder
    // whose config.json is read.
    Paths::SetContentDir(content);
    // An endpoint given on the command line wins over the configured one.
    if (endpoint.empty()) endpoint = PlatformConfig::Get().translationEndpoint;
    if (endpoint.empty())
        return Fail("no translation endpoint configured: set \"translation.endpoint\" in " + content +
                        "/config.json or pass --endpoint URL",
                    2);
    if (!WebRequest::IsAllowedUrl(endpoint)) return Fail("the endpoint must be an http or https address", 2);
    if (!in.empty()) {
        std::ifstream file(in);
        if (!file) return Fail("cannot read " + in, 1);
        // Lines of the file follow the texts given as arguments, and the output keeps that order.
        for (std::string line; std::getline(file, line);)
            if (!line.empty()) texts.push_back(line);
    }
    if (texts.empty()) return Fail("no text to translate\n" + std::string(kUsage), 2);

    nlohmann::json result = nlohmann::json::array();
    int failedSlots = 0;
    {
        Engine engine(EngineOptions{});
        GameObject* go = engine.CreateObject("AutoTranslate");
        AutoTranslate* tool = go->AddComponent<AutoTranslate>();
        // Both fields are set before the first engine frame runs.
        tool->testOnStart = false;
        tool->endpoint = endpoint;
        const auto& config = PlatformConfig::Get();
        // The limit holds for each text, not for the whole run: a total timeout of 20 s gives (20
        // + 1) * 14 = 294 s.
        const auto limit = std::chrono::duration<double>((config.totalTimeoutSeconds + 1) * 14);
        for (const std::string& text : texts) {
            bool done = false;
            TranslateSource filled;
            // The callback copies the result into the locals and raises `done`, which ends the
            // loop below.
            tool->GetTranslate(TranslateSource(text), [&](const TranslateSource& s) {
                filled = s;
                done = true;
            });
            auto end = std::chrono::steady_clock::now() + limit;
            // Keeps the engine's frames running while it waits instead of blocking; the short
            // sleep spares the processor, and the steady clock is not moved by changes of the
            // system time.
            while (!done && std::chrono::steady_clock::now() < end) {
                engine.Frame();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            if (!done) return Fail("the endpoint did not answer in time for \"" + text + "\"", 1);
            result.push_back({{"src", text}, {"translates", filled.translates}});
        }
        // Read before the shutdown, while the engine's object still holds the component.
        failedSlots = tool->failures;
        engine.Shutdown();
        WebRequest::Shutdown();
    }
    std::string textOut = result.dump(2, ' ', false) + "\n";
    if (out.empty()) {
        std::cout << textOut;
    } else {
        std::ofstream file(out);
        file << textOut;
        // One test after writing also catches a file that could not be opened, since the stream
        // stays in its failed state.
        if (!file) return Fail("cannot write " + out, 1);
    }
    // Failed requests do not hold back the JSON, which is already written here; only the exit
    // status and the message tell of them.
    return failedSlots
               ? Fail(std::to_string(failedSlots) + " requests failed; their slots hold the error text", 1)
               : 0;
}

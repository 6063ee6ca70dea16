/*
 * Pins down the one text form in which JSON data files are kept, and the command that checks files
 * for it or rewrites them. The earlier tests pass strings through Canonical and compare the result
 * character by character, or expect a DataError. The last test builds a small folder tree under
 * the temporary directory and runs the command over it in both modes, looking at its return value,
 * its two output streams and the files left behind.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/DataFormat.h"
#include "platform/core/Reflect.h"

namespace {
// The file name is only a label for error messages. The test of malformed input searches for it.
std::string Canonical(const std::string& text) { return DataFormat::Canonical(text, "test.json"); }

// Binary mode keeps line ends as they are on disk, so comparisons are byte for byte.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Creates the folders above the file first, since an ofstream would not. The file is closed by the
// end of the statement.
void WriteAll(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}
}  // namespace

TEST(DataFormat, WritesEachKindOfValueInItsOneForm) {
    // Numbers keep their kind though not always their spelling: 1.0 does not turn into 1 and -0.0
    // keeps its sign, but 1e-7 comes out as 1e-07.
    struct Case {
        const char* what;
        const char* in;
        const char* out;
    } cases[] = {
        {"scene objects and components take one key a line, in the file's key order; short lists stay on one",
         R"({"objects":[{"name":"Box","position":[1,2.5],"components":[{"type":"Image","color":[1,1,1,1]}]}]})",
         "{\n"
         "  \"objects\": [\n"
         "    {\n"
         "      \"name\": \"Box\",\n"
         "      \"position\": [1, 2.5],\n"
         "      \"components\": [\n"
         "        {\n"
         "          \"type\": \"Image\",\n"
         "          \"color\": [1, 1, 1, 1]\n"
         "        }\n"
         "      ]\n"
         "    }\n"
         "  ]\n"
         "}\n"},
        {"a layout's rows take a line each, however short; a legend entry is a small plain object",
         R"({"layout":{"legend":{"o":{"template":"templates/world/Coin","each":true}},"rows":["o.","##"]}})",
         "{\n"
         "  \"layout\": {\n"
         "    \"legend\": {\n"
         "      \"o\": {\"template\": \"templates/world/Coin\", \"each\": true}\n"
         "    },\n"
         "    \"rows\": [\n"
         "      \"o.\",\n"
         "      \"##\"\n"
         "    ]\n"
         "  }\n"
         "}\n"},
        {"empty containers, text beyond ASCII and whole-looking floats are kept as written",
         R"({"a":[],"b":{},"c":"Роща","d":1.0,"e":-0.0,"f":1e-7})",
         "{\n  \"a\": [],\n  \"b\": {},\n  \"c\": \"Роща\",\n  \"d\": 1.0,\n  \"e\": -0.0,\n  \"f\": "
         "1e-07\n}\n"},
        {"a plain object nested in a plain object does not go on one line", R"({"x":{"y":{"z":1}}})",
         "{\n  \"x\": {\n    \"y\": {\"z\": 1}\n  }\n}\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Canonical(c.in), c.out);
        // Formatting a formatted text must change nothing, or a file just rewritten would be
        // listed by the next check.
        EXPECT_EQ(Canonical(c.out), c.out);
    }
}

TEST(DataFormat, LongListsBreakAtTheWidthNumbersFillingLines) {
    std::string numbers = "[", texts = "[";
    for (int i = 0; i < 60; ++i) {
        numbers += (i ? "," : "") + std::to_string(1000 + i);
        // The explicit std::string is needed because two character pointers cannot be added. The
        // line above needs none, as to_string already returns a string.
        texts += std::string(i ? "," : "") + "\"frame" + std::to_string(i) + "\"";
    }
    std::string out = Canonical(R"({"n":)" + numbers + R"(],"t":)" + texts + "]}");
    std::istringstream lines(out);
    int numberLines = 0, textLines = 0;
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), size_t(DataFormat::kWidth)) << line;
        // 1000 and 1059 are the first and last of the sixty numbers. Calling rfind with position 0
        // tests only the start of the line.
        if (line.find("1000") != std::string::npos || line.find("1059") != std::string::npos) {
            EXPECT_EQ(line.rfind("    1", 0), 0u) << "numbers wrap under the key, indented: " << line;
        }
        // Sixty numbers of four digits with their separators come to about 360 characters, which
        // explains the bounds below: more than one line, but far fewer than sixty.
        if (line.find(" 10") != std::string::npos) ++numberLines;
        if (line.find("\"frame") != std::string::npos) ++textLines;
    }
    EXPECT_GT(numberLines, 1);
    EXPECT_LT(numberLines, 10) << "numbers fill lines rather than take one each";
    EXPECT_EQ(textLines, 60) << "texts take a line each";
    EXPECT_EQ(Canonical(out), out);
    // Breaking lines may alter the layout only, so both texts must parse to the same value.
    EXPECT_EQ(json::parse(out), json::parse(R"({"n":)" + numbers + R"(],"t":)" + texts + "]}"));
}

TEST(DataFormat, NotJsonIsADataErrorNamingTheFile) {
    // The inputs are a mismatched bracket, no text at all, and a string holding the byte 0xff,
    // which is never valid in UTF-8.
    for (const char* bad : {"{\"a\": [1, 2}", "", "{\"a\": \"\xff\"}"}) {
        SCOPED_TRACE(bad);
        try {
            Canonical(bad);
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find("test.json"), std::string::npos) << e.what();
        }
    }
}

TEST(DataFormat, CheckListsFilesNotInTheFormAndTouchesNothingWhileFormatRewritesThem) {
    auto dir = std::filesystem::temp_directory_path() / ("data_format_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const std::string canonical = Canonical("{\"name\": \"a\"}");
    WriteAll(dir / "scenes/good.json", canonical);
    WriteAll(dir / "scenes/deep/off.json", "{\"name\":\"b\"}");
    WriteAll(dir / "notes.txt", "not data");
    std::ostringstream out, err;
    // With true the command only checks: it prints the path of a file that is out of form and
    // returns 1. Comparing the whole output also shows that good.json and notes.txt are not
    // listed.
    EXPECT_EQ(DataFormat::Run({dir.string()}, true, out, err), 1);
    EXPECT_EQ(out.str(), (dir / "scenes/deep/off.json").string() + "\n");
    EXPECT_EQ(ReadAll(dir / "scenes/deep/off.json"), "{\"name\":\"b\"}");

    std::ostringstream out2, err2;
    EXPECT_EQ(DataFormat::Run({dir.string()}, false, out2, err2), 0) << err2.str();
    EXPECT_EQ(ReadAll(dir / "scenes/deep/off.json"), "{\n  \"name\": \"b\"\n}\n");
    EXPECT_EQ(ReadAll(dir / "scenes/good.json"), canonical);
    std::ostringstream out3, err3;
    EXPECT_EQ(DataFormat::Run({dir.string()}, true, out3, err3), 0);
    EXPECT_EQ(out3.str(), "");

    // A file that is not JSON is named and fails the run; it is left as it was.
    WriteAll(dir / "broken.json", "{");
    std::ostringstream out4, err4;
    // Both names must turn up in the error stream, so the first failure may not end the run before
    // the second file is tried.
    EXPECT_EQ(
        DataFormat::Run({(dir / "broken.json").string(), (dir / "missing.json").string()}, false, out4, err4),
        1);
    EXPECT_NE(err4.str().find("broken.json"), std::string::npos);
    EXPECT_NE(err4.str().find("missing.json"), std::string::npos);
    EXPECT_EQ(ReadAll(dir / "broken.json"), "{");
    std::filesystem::remove_all(dir);
}

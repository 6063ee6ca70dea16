/*
 * Rewrites JSON text in one fixed layout and applies that to files. Run gathers the files, and for
 * each one parses and re-emits the text, then compares the result with what was read; only a
 * difference leads to a write, or to a listing in check mode. The layout comes from Emit, which
 * recurses through the document and tries a container on one line before splitting it. Parse
 * errors come back as DataError, and Run reports them and goes on with the next file.
 */
#include "platform/core/DataFormat.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>

#include "platform/core/Reflect.h"

namespace {
using ojson = nlohmann::ordered_json;

const char* const kStructuralKeys[] = {"type", "name", "template", "id", "components", "children", "objects"};

bool Scalar(const ojson& v) { return !v.is_structured(); }

bool PlainList(const ojson& v) { return v.is_array() && std::all_of(v.begin(), v.end(), Scalar); }

// Strict handling makes dump throw on broken UTF-8 rather than replace bytes, so text is not
// silently altered.
std::string Text(const ojson& v) { return v.dump(-1, ' ', false, ojson::error_handler_t::strict); }

// Whether a value may go on one line at all; the width decides the rest. A layout's legend entries are
// not scene objects, though they name a template.
bool Flat(const ojson& v, const std::string& key, const std::string& parentKey) {
    if (v.is_array()) {
        if (key == "rows") return false;
        // One level of nesting is allowed: [[1, 2], [3, 4]] qualifies, while [[[1]]] or a list
        // holding an object does not.
        return std::all_of(v.begin(), v.end(), [](const ojson& e) { return Scalar(e) || PlainList(e); });
    }
    if (parentKey != "legend")
        for (const char* k : kStructuralKeys)
            if (v.contains(k)) return false;
    for (const auto& e : v) {
        if (!Scalar(e) && !PlainList(e)) return false;
    }
    return true;
}

std::string OneLine(const ojson& v) {
    if (!v.is_structured()) return Text(v);
    std::string s = v.is_array() ? "[" : "{";
    bool first = true;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (!first) s += ", ";
        first = false;
        if (v.is_object()) s += Text(ojson(it.key())) + ": ";
        s += OneLine(*it);
    }
    return s + (v.is_array() ? "]" : "}");
}

void Emit(std::string& out, const ojson& v, int indent, size_t lineSoFar, const std::string& key,
          const std::string& parentKey) {
    // Empty containers end here as [] or {}, so the splitting code below has at least one item.
    if (!v.is_structured() || v.empty()) {
        out += Text(v);
        return;
    }
    if (Flat(v, key, parentKey)) {
        std::string line = OneLine(v);
        // The extra 1 leaves room for a comma. With 20 characters already on the line, a text of
        // 89 fits the limit of 110 and one of 90 is split. Sizes are in bytes, so accented letters
        // count for more than one.
        if (lineSoFar + line.size() + 1 <= size_t(DataFormat::kWidth)) {
            out += line;
            return;
        }
    }
    const std::string inner(size_t(indent + 2), ' ');
    const bool numbers =
        v.is_array() && std::all_of(v.begin(), v.end(), [](const ojson& e) { return e.is_number(); });
    out += v.is_array() ? "[\n" : "{\n";
    if (numbers) {
        // Long runs of numbers (frames, curves) fill lines rather than take one each.
        std::string line = inner;
        for (size_t i = 0; i < v.size(); ++i) {
            std::string item = Text(v[i]) + (i + 1 < v.size() ? "," : "");
            // A line that holds no number yet takes the next one whatever its length, so no blank
            // line comes out.
            if (line.size() > inner.size() && line.size() + 1 + item.size() > size_t(DataFormat::kWidth)) {
                out += line + "\n";
                line = inner;
            }
            if (line.size() > inner.size()) line += " ";
            line += item;
        }
        out += line + "\n";
    } else {
        size_t i = 0;
        for (auto it = v.begin(); it != v.end(); ++it, ++i) {
            out += inner;
            // List items keep the key of their list, and Emit receives that key as the parent key
            // too. The legend exception therefore reaches entries of a legend written as a list as
            // well as an object.
            std::string childKey = key;
            if (v.is_object()) {
                childKey = it.key();
                out += Text(ojson(it.key())) + ": ";
            }
            // The key and the indent count towards the width of the child's line.
            size_t lineStart = out.rfind('\n') + 1;
            Emit(out, *it, indent + 2, out.size() - lineStart, childKey, key);
            out += i + 1 < v.size() ? ",\n" : "\n";
        }
    }
    out += std::string(size_t(indent), ' ') + (v.is_array() ? "]" : "}");
}

bool ReadText(const std::filesystem::path& file, std::string& text) {
    // Binary mode keeps line endings as they stand, so a file with CRLF endings differs from the
    // written form.
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::stringstream s;
    s << in.rdbuf();
    text = s.str();
    // An empty file counts as read: the failed insertion marks only the string stream. The parser
    // then rejects the empty text.
    return bool(in) || in.eof();
}
}  // namespace

std::string DataFormat::Write(const nlohmann::ordered_json& doc) {
    std::string out;
    Emit(out, doc, 0, 0, "", "");
    return out + "\n";
}

std::string DataFormat::Canonical(const std::string& text, const std::string& source) {
    ojson doc;
    try {
        doc = ojson::parse(text);
        return Write(doc);
    } catch (const ojson::exception& e) {
        throw DataError(source + ": not JSON the data files may hold: " + e.what());
    }
}

std::vector<std::filesystem::path> DataFormat::Files(const std::vector<std::string>& paths) {
    std::vector<std::filesystem::path> files;
    for (const auto& p : paths) {
        std::error_code ec;
        // A path that is no folder is kept as given, whatever its extension and even if it does
        // not exist, so Run can report it.
        if (!std::filesystem::is_directory(p, ec)) {
            files.emplace_back(p);
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(p, ec))
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Folder iteration has no set order; sorting keeps the output the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

int DataFormat::Run(const std::vector<std::string>& paths, bool check, std::ostream& out, std::ostream& err) {
    int status = 0;
    for (const auto& file : Files(paths)) {
        std::string text;
        if (!ReadText(file, text)) {
            err << file.string() << ": cannot be read\n";
            status = 1;
            continue;
        }
        std::string canonical;
        try {
            canonical = Canonical(text, file.string());
        } catch (const DataError& e) {
            err << e.what() << "\n";
            status = 1;
            continue;
        }
        if (canonical == text) continue;
        if (check) {
            out << file.string() << "\n";
            status = 1;
            continue;
        }
        // The file is truncated only once its new text is complete, so one that fails to parse
        // keeps its contents.
        std::ofstream o(file, std::ios::binary | std::ios::trunc);
        o << canonical;
        // Buffered text may fail only when it reaches the file, hence the flush before the test.
        if (!o.flush()) {
            err << file.string() << ": cannot be written\n";
            status = 1;
        }
    }
    return status;
}

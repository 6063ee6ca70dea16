#include "platform/render/TextWrap.h"

#include <vector>

#include "platform/render/RichText.h"
#include "platform/render/TextMeasure.h"

namespace {
// Ideographs, kana and full-width forms: a line may break before any of them.
bool BreaksAround(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

// Punctuation that never starts a line in those scripts.
bool ClosesLine(char32_t cp) {
    switch (cp) {
        case U'。':
        case U'，':
        case U'、':
        case U'！':
        case U'？':
        case U'：':
        case U'；':
        case U'）':
        case U'」':
            return true;
        default:
            return false;
    }
}

// Where a paragraph may break: the byte offset where the next piece starts, and whether a space ends the
// piece before it (dropped at a break).
struct Piece {
    size_t begin, end;  // [begin, end) without the trailing space
    size_t next;        // where the following piece begins
};

std::vector<Piece> Pieces(const std::string& s, bool rich) {
    std::vector<Piece> out;
    size_t start = 0, i = 0;
    bool inTag = false;
    while (i < s.size()) {
        size_t at = i;
        char32_t cp = text::Next(s, i);
        if (rich && cp == U'<') inTag = true;
        if (inTag) {
            if (cp == U'>') inTag = false;
            continue;
        }
        if (cp == U' ') {
            out.push_back({start, at, i});
            start = i;
        } else if (BreaksAround(cp) && at > start && !ClosesLine(cp)) {
            out.push_back({start, at, at});
            start = at;
        }
    }
    out.push_back({start, s.size(), s.size()});
    return out;
}

std::string WrapParagraph(const std::string& p, float fontSize, float width, bool rich) {
    std::string out, line;
    for (const Piece& piece : Pieces(p, rich)) {
        std::string word = p.substr(piece.begin, piece.end - piece.begin);
        std::string candidate = line + word;
        if (!line.empty() && MeasureText(candidate, fontSize, rich).x > width) {
            while (!line.empty() && line.back() == ' ') line.pop_back();
            out += line + "\n";
            line = word;
        } else {
            line = candidate;
        }
        line += p.substr(piece.end, piece.next - piece.end);  // the space after the word, if any
    }
    return out + line;
}
}  // namespace

std::string WrapText(const std::string& text, float fontSize, float width, bool rich) {
    std::string out;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string paragraph = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        out += MeasureText(paragraph, fontSize, rich).x > width
                   ? WrapParagraph(paragraph, fontSize, width, rich)
                   : paragraph;
        if (nl == std::string::npos) return out;
        out += '\n';
        start = nl + 1;
    }
}

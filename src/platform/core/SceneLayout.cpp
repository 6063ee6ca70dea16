/*
 * Turns a level drawn as rows of characters into a list of template pieces with positions and
 * sizes. Pieces first validates the whole layout through Reader, whose failures throw a DataError
 * naming the source, and then scans the rows from top to bottom. A character marked "each" gives
 * one piece per cell, while equal runs on neighbouring rows merge into one rectangle. Each piece
 * takes a number when it begins, and a final sort by it restores reading order.
 */
#include "platform/core/SceneLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace {
struct Entry {
    std::string templatePath;
    bool each = false;
    Vector2 offset;
};

class Reader {
public:
    explicit Reader(const std::string& source) : source_(source) {}

    [[noreturn]] void Fail(const std::string& problem) const {
        throw DataError(source_ + ": layout: " + problem);
    }

    // Both bounds are allowed. The test is written as a negation so that a NaN, which fails each
    // comparison, is refused too.
    float Number(const json& v, const std::string& what, float lo, float hi) const {
        if (!v.is_number()) Fail(what + ": expected a number, got " + reflect_detail::Describe(v));
        double d = v.get<double>();
        if (!(d >= lo && d <= hi))
            Fail(what + ": out of range (" + std::to_string(lo) + " to " + std::to_string(hi) + ")");
        return float(d);
    }

    Vector2 Pair(const json& v, const std::string& what) const {
        if (!v.is_array() || v.size() != 2)
            Fail(what + ": expected [x, y], got " + reflect_detail::Describe(v));
        return {Number(v[0], what, -kMaxCoordinate, kMaxCoordinate),
                Number(v[1], what, -kMaxCoordinate, kMaxCoordinate)};
    }

    // A bare text is the short form of an entry that merges and has no offset of its own. In the
    // object form an unknown key fails, so a misspelt one is reported instead of ignored.
    Entry ReadEntry(const std::string& key, const json& v) const {
        std::string what = "legend '" + key + "'";
        if (v.is_string()) return {v.get<std::string>(), false, {}};
        if (!v.is_object())
            Fail(what + ": expected a template path or {\"template\": ...}, got " +
                 reflect_detail::Describe(v));
        Entry e;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (it.key() == "template") {
                if (!it->is_string()) Fail(what + ": \"template\" is a text");
                e.templatePath = it->get<std::string>();
            } else if (it.key() == "each") {
                if (!it->is_boolean()) Fail(what + ": \"each\" is true or false");
                e.each = it->get<bool>();
            } else if (it.key() == "offset") {
                e.offset = Pair(*it, what + ": offset");
            } else {
                Fail(what + ": unknown key \"" + it.key() + "\"");
            }
        }
        if (e.templatePath.empty()) Fail(what + ": needs a \"template\"");
        return e;
    }

    static constexpr float kMaxCoordinate = 1e6f;

private:
    // A reference: the string given to the constructor must outlive the Reader.
    const std::string& source_;
};

bool Empty(char c) { return c == '.' || c == ' '; }
}  // namespace

std::vector<SceneLayout::Piece> SceneLayout::Pieces(const json& layout, const std::string& source) {
    Reader in(source);
    if (!layout.is_object()) in.Fail("expected {\"legend\": {...}, \"rows\": [...]}");
    Vector2 origin;
    float cell = 1;
    // The keys may come in any order, so legend and rows are only noted here and read after the
    // loop, the legend first because the rows are checked against it. Both point into `layout`.
    const json* legendDoc = nullptr;
    const json* rowsDoc = nullptr;
    for (auto it = layout.begin(); it != layout.end(); ++it) {
        if (it.key() == "origin")
            origin = in.Pair(*it, "origin");
        else if (it.key() == "cell")
            cell = in.Number(*it, "cell", 0.01f, 100);
        else if (it.key() == "legend")
            legendDoc = &*it;
        else if (it.key() == "rows")
            rowsDoc = &*it;
        else
            in.Fail("unknown key \"" + it.key() + "\"");
    }
    if (!legendDoc || !legendDoc->is_object()) in.Fail("needs a \"legend\" object");
    if (!rowsDoc || !rowsDoc->is_array()) in.Fail("needs \"rows\", a list of texts");

    // Indexed by character code.
    std::array<std::optional<Entry>, 128> legend;
    for (auto it = legendDoc->begin(); it != legendDoc->end(); ++it) {
        const std::string& key = it.key();
        // A key that is not exactly one byte long becomes 0, which the range check below refuses.
        // Space (32) falls outside the range, and '.' is caught by Empty.
        unsigned char c = key.size() == 1 ? static_cast<unsigned char>(key[0]) : 0;
        if (c < 33 || c > 126 || Empty(char(c)))
            in.Fail("legend key \"" + key + "\" must be one visible character other than '.'");
        legend[c] = in.ReadEntry(key, *it);
    }

    // The limits are tested before the scan, which keeps the int row and column numbers below in
    // range.
    if (rowsDoc->size() > size_t(kMaxRows)) in.Fail("more than " + std::to_string(kMaxRows) + " rows");
    std::vector<std::string> rows;
    for (size_t r = 0; r < rowsDoc->size(); ++r) {
        const json& row = (*rowsDoc)[r];
        if (!row.is_string()) in.Fail("row " + std::to_string(r + 1) + ": expected a text");
        rows.push_back(row.get<std::string>());
        if (rows.back().size() > size_t(kMaxColumns))
            in.Fail("row " + std::to_string(r + 1) + ": longer than " + std::to_string(kMaxColumns));
        for (size_t c = 0; c < rows.back().size(); ++c) {
            unsigned char ch = static_cast<unsigned char>(rows.back()[c]);
            // The test for 128 comes first to keep the index inside the table, so a character
            // outside ASCII fails at its first byte. Past this loop each character that is not
            // empty has a legend entry, which the scan relies on when it dereferences one.
            if (!Empty(char(ch)) && (ch >= 128 || !legend[ch]))
                in.Fail("row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1) + ": '" +
                        std::string(1, char(ch)) + "' is not in the legend");
        }
    }

    const int n = int(rows.size());
    // Rows are drawn from the top but y grows upwards, so the last row sits on the origin. With 3
    // rows and a cell of 2, row 0 has its bottom at origin.y + 4 and row 2 at origin.y.
    auto bottomOf = [&](int r) { return origin.y + float(n - 1 - r) * cell; };
    size_t began = 0;
    // Gives out the numbers used for the final sort and enforces the limit as each piece begins,
    // before the list can outgrow it.
    auto begin = [&] {
        if (began >= size_t(kMaxPieces)) in.Fail("more than " + std::to_string(kMaxPieces) + " pieces");
        return began++;
    };

    // Merged entries grow downwards while the row below repeats the same run exactly.
    struct Open {
        int top;
        int bottom;
        size_t order;
    };
    std::map<std::tuple<int, int, char>, Open> open;  // (first column, length, character)
    std::vector<std::pair<size_t, Piece>> merged;     // with the order in which each rectangle began
    // Turns a finished run into a rectangle around its centre. With origin (0, 0), cell 1 and 3
    // rows, a run from column 2 of length 4 over rows 1 and 2 is 4 wide and 2 high, with its
    // centre at (4, 1) before the offset.
    auto close = [&](const std::tuple<int, int, char>& run, const Open& o) {
        auto [c0, len, ch] = run;
        const Entry& e = *legend[static_cast<unsigned char>(ch)];
        float height = float(o.bottom - o.top + 1) * cell, width = float(len) * cell;
        Vector2 centre{origin.x + float(c0) * cell + width / 2, bottomOf(o.bottom) + height / 2};
        merged.push_back({o.order, Piece{e.templatePath, centre + e.offset, {width, height}, true}});
    };
    std::vector<std::pair<size_t, Piece>> singles;
    for (int r = 0; r < n; ++r) {
        const std::string& row = rows[size_t(r)];
        // Holds the runs that reach the current row; those left in `open` after the scan ended on
        // the row above.
        std::map<std::tuple<int, int, char>, Open> next;
        for (int c = 0; c < int(row.size());) {
            char ch = row[size_t(c)];
            if (Empty(ch)) {
                ++c;
                continue;
            }
            const Entry& e = *legend[static_cast<unsigned char>(ch)];
            if (e.each) {
                // The centre of the cell: column 3 of the last row with cell 1 and origin (0, 0)
                // gives (3.5, 0.5). The size is {1, 1} whatever the cell.
                Vector2 centre{origin.x + (float(c) + 0.5f) * cell, bottomOf(r) + cell / 2};
                singles.push_back({begin(), Piece{e.templatePath, centre + e.offset, {1, 1}, false}});
                ++c;
                continue;
            }
            int start = c;
            while (c < int(row.size()) && row[size_t(c)] == ch) ++c;
            auto run = std::make_tuple(start, c - start, ch);
            // Start, length and character must all match. Rows "##", "##", "###" give one
            // rectangle of 2 by 2 and another of 3 by 1. A continued run keeps its top and its
            // number, and leaves `open` so that it is not closed below.
            if (auto it = open.find(run); it != open.end()) {
                next[run] = {it->second.top, r, it->second.order};
                open.erase(it);
            } else {
                next[run] = {r, r, begin()};
            }
        }
        for (const auto& [run, o] : open) close(run, o);
        open = std::move(next);
    }
    // Runs that reach the last row have no row below to end them.
    for (const auto& [run, o] : open) close(run, o);

    std::vector<std::pair<size_t, Piece>> all = std::move(merged);
    all.insert(all.end(), singles.begin(), singles.end());
    // Rectangles are listed as they close and single cells apart from them, so the numbers are
    // needed to restore the order. They are unique, so there are no ties to settle.
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Piece> pieces;
    pieces.reserve(all.size());
    for (auto& entry : all) pieces.push_back(std::move(entry.second));
    return pieces;
}

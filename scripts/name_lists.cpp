// Makes the name lists from the rows, which it reads as the compiler does
// (by expanding compiler/functions.def), so no second reader of the rows
// exists that could disagree with the build.
#include "name_lists.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <utility>

#include "compiler/common.h"

namespace name_lists {

namespace {

// Rebuilds the generated block of three files from the function rows and leaves the text around
// each block as it was. Generate reads each file and passes its text to Readme, Dictionary or
// FunctionIndex; each of these composes a block, markers included, and gives it to Replace, which
// finds the old block with FindBlock and swaps it. Nothing is written to disk here: the old and
// new texts travel together in a File, and a failure leaves both equal with `error` set. The
// README list and the index draw on the constant kRows, the dictionary on the Table instance.
struct Row {
    const char* name;
    const char* alias;  // "" for one name
};

// The macro keeps the name and alias of each row and drops the other three arguments. It has to be
// defined before the include, which expands it once per row.
const Row kRows[] = {
#define FORMULA_FUNCTION(name, alias, counts, kind, cls) {name, alias},
#include "compiler/functions.def"
};

// A row without an alias holds "" and not a null pointer, so the first character can be read
// without a test.
bool HasAlias(Row const& row) { return *row.alias != '\0'; }

// "NAME" or "NAME (ALIAS)", by name.
std::vector<std::string> SortedItems(std::vector<Row> rows) {
    std::sort(rows.begin(), rows.end(),
              [](Row const& a, Row const& b) { return std::string(a.name) < b.name; });
    std::vector<std::string> items;
    for (Row const& row : rows) {
        items.push_back(HasAlias(row) ? std::string(row.name) + " (" + row.alias + ")" : row.name);
    }
    return items;
}

// The items joined by ", " after `head`, ended by ".", lines kept under 100 columns.
std::string Paragraph(std::string const& head, std::vector<std::string> const& items) {
    std::string text;
    std::string line = head;
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::string const item = items[i] + (i + 1 < items.size() ? "," : ".");
        // The 1 is the blank before the item. A line may reach 99 characters; the item that would
        // pass that starts the next line. An item too long by itself still gets a line of its own,
        // because an empty line is never broken.
        if (!line.empty() && line.size() + 1 + item.size() > 99) {
            text += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + item;
    }
    return text + line + "\n";
}

std::vector<std::string> Lines(std::string const& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

bool StartsWith(std::string const& text, std::string const& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The block runs from the line that starts with `begin` to the line that
// starts with `end`, both included.
struct Block {
    std::size_t from = std::string::npos;  // offset of the begin line
    std::size_t to = std::string::npos;    // offset just past the end line
};

// Scans line by line and matches prefixes at the start of a line. An end line that comes before
// the begin line is ignored, and one line cannot serve as both. When the begin line is found
// without an end line after it, `from` is set and `to` stays npos, so callers can tell an unclosed
// block by `to`.
Block FindBlock(std::string const& text, std::string const& begin, std::string const& end) {
    Block block;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t next = text.find('\n', at);
        // `next` is the offset just past the newline, or the end of the text for a last line
        // without one.
        next = next == std::string::npos ? text.size() : next + 1;
        std::string const line = text.substr(at, next - at);
        if (block.from == std::string::npos && StartsWith(line, begin)) {
            block.from = at;
        } else if (block.from != std::string::npos && StartsWith(line, end)) {
            block.to = next;
            break;
        }
        at = next;
    }
    return block;
}

File Replace(std::string path, std::string const& text, std::string const& begin,
             std::string const& end, std::string const& block_text) {
    // `expected` starts as a copy of the text, so the error return below hands back a file that
    // counts as unchanged.
    File file{std::move(path), text, text, ""};
    Block const block = FindBlock(text, begin, end);
    if (block.from == std::string::npos || block.to == std::string::npos) {
        file.error = file.path + ": needs a line starting with \"" + begin +
                     "\" and, after it, one starting with \"" + end + "\"";
        return file;
    }
    // The cut takes the end line's newline with it, so `block_text` has to end with its own
    // newline, and it must carry both markers or the next run would not find the block.
    file.expected = text.substr(0, block.from) + block_text + text.substr(block.to);
    return file;
}

std::vector<Row> AllRows() { return std::vector<Row>(std::begin(kRows), std::end(kRows)); }

// An alias counts as a name of its own: three rows of which one has an alias give 4.
std::size_t NameCount() {
    std::size_t count = 0;
    for (Row const& row : kRows) {
        count += HasAlias(row) ? 2 : 1;
    }
    return count;
}

// GitHub's anchor of a heading: lower case, punctuation dropped, blanks as
// "-" (a repeated anchor then gets "-1", "-2", ...).
std::string Slug(std::string const& heading) {
    // "Moving averages (MA)" becomes "moving-averages-ma": blanks turn into hyphens and the
    // brackets vanish. Bytes from 0x80 up are kept, so the letters of a UTF-8 heading stay whole.
    std::string slug;
    for (unsigned char c : heading) {
        if (std::isalnum(c) || c == '-' || c == '_' || c >= 0x80) {
            slug += static_cast<char>(std::tolower(c));
        } else if (c == ' ') {
            slug += '-';
        }
    }
    return slug;
}

// The names a table row documents: the upper-case words of its first cell
// outside brackets ("`IF(C,A,B)`, `IFF`" gives IF and IFF).
std::vector<std::string> CellNames(std::string const& line) {
    std::vector<std::string> names;
    // The search starts at 1 to pass the leading '|', which the caller has checked. A row without
    // a second '|' is taken whole as its first cell.
    std::size_t const stop = line.find('|', 1);
    std::string const cell = line.substr(1, stop == std::string::npos ? std::string::npos : stop - 1);
    int depth = 0;
    std::string word;
    // Ends the current word and keeps it if it starts with an upper-case letter, has nothing but
    // upper-case letters and digits, and stands outside brackets. Header words such as "function"
    // and plain numbers drop out here.
    auto flush = [&]() {
        bool upper = !word.empty() && std::isupper(static_cast<unsigned char>(word[0]));
        for (unsigned char c : word) {
            upper = upper && (std::isupper(c) || std::isdigit(c));
        }
        if (upper && depth == 0) {
            names.push_back(word);
        }
        word.clear();
    };
    for (char c : cell) {
        // An underscore belongs to the word and then makes it fail the test in `flush`, so a word
        // like A_B is dropped whole and not split into two names.
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            word += c;
            continue;
        }
        // The word is flushed before the depth changes. In "IF(C,A,B)" IF is judged at depth 0 and
        // kept, while B is judged at depth 1, before the ")" lowers it, and dropped.
        flush();
        depth += c == '(' || c == '[';
        // The depth stops at 0, so a stray closing bracket does not hide the names after it.
        depth -= (c == ')' || c == ']') && depth > 0;
    }
    flush();
    return names;
}

// One "## " heading of the document. `rows` stays empty during the scan and is filled afterwards,
// once it is known which section documents each name.
struct Section {
    std::string heading;
    std::string anchor;
    std::vector<Row> rows;
};

}  // namespace

File Readme(std::string const& text) {
    // The line starts with the same marker text that is searched for below; the words after it may
    // change without losing the block.
    std::string block = "<!-- function names: begin; generated from Source/compiler/functions.def by "
                        "npm run gen-sources -->\n";
    block += Paragraph(std::to_string(NameCount()) + " names:", SortedItems(AllRows()));
    block += "<!-- function names: end -->\n";
    return Replace("README.md", text, "<!-- function names: begin", "<!-- function names: end -->",
                   block);
}

File Dictionary(std::string const& text) {
    // The names come from the compiler's own table, which also knows the constants and display
    // properties that the function rows do not list.
    Table const* table = Table::Instance();
    std::string block = "# names: begin; generated from the name table by npm run gen-sources\n";
    auto add = [&block](std::string const& head, std::vector<std::string> const& names) {
        block += "# " + head + "\n";
        for (std::string const& name : names) {
            block += "\"" + name + "\"\n";
        }
    };
    add("Functions (drawing functions included)", table->FunctionNames());
    add("Constants", table->StaticNames());
    add("Display properties", table->PropertyNames());
    block += "# names: end\n";
    return Replace("fuzz/formula.dict", text, "# names: begin", "# names: end", block);
}

File FunctionIndex(std::string const& text) {
    std::string const begin = "<!-- function index: begin";
    std::string const end = "<!-- function index: end -->";
    File file{"docs/functions.md", text, text, ""};
    // Tested before the scan, because a begin marker without an end would make the loop skip the
    // rest of the document as part of the block.
    if (FindBlock(text, begin, end).to == std::string::npos) {
        return Replace(file.path, text, begin, end, "");  // gives the error
    }

    // The sections, and the first section whose table documents each name;
    // the block itself is skipped.
    std::vector<Section> sections;
    std::map<std::string, std::size_t> section_of;
    std::map<std::string, int> anchors;
    bool in_block = false;
    bool fenced = false;
    for (std::string const& line : Lines(text)) {
        if (StartsWith(line, begin) || StartsWith(line, end)) {
            in_block = StartsWith(line, begin);
            continue;
        }
        // Toggles on the opening and the closing fence, so '#' and '|' lines in code samples are
        // not taken for headings or tables.
        if (StartsWith(line, "```")) {
            fenced = !fenced;
        }
        if (in_block || fenced) {
            continue;
        }
        // A line without a leading '#' gives 0, and an empty line or one of hashes alone gives
        // npos; the range test refuses both.
        std::size_t const hashes = line.find_first_not_of('#');
        if (hashes >= 1 && hashes <= 6 && line[hashes] == ' ') {
            std::size_t const start = line.find_first_not_of(' ', hashes);
            std::string const heading = start == std::string::npos ? "" : line.substr(start);
            std::string anchor = Slug(heading);
            // Headings of every level are counted, since a repeated one takes a suffix whatever
            // its level: the second "Notes" gets "notes-1". Counting just the "## " ones would
            // make the links wrong.
            int const seen = anchors[anchor]++;
            if (seen > 0) {
                anchor += "-" + std::to_string(seen);
            }
            if (hashes == 2) {
                sections.push_back({heading, anchor, {}});
            }
        } else if (StartsWith(line, "|") && !sections.empty()) {
            for (std::string const& name : CellNames(line)) {
                // emplace leaves an existing entry alone, so the first section that documents a
                // name keeps it. Tables under deeper headings belong to the last "## " section.
                section_of.emplace(name, sections.size() - 1);
            }
        }
    }

    std::vector<std::string> missing;
    for (Row const& row : kRows) {
        // An alias has to be documented as well as the name, but the row is filed under the
        // section of its name alone.
        for (const char* name : {row.name, row.alias}) {
            if (*name != '\0' && section_of.count(name) == 0) {
                missing.push_back(name);
            }
        }
        // The count is tested first because operator[] would insert 0 for an unknown name, and
        // `sections` may be empty.
        if (section_of.count(row.name) != 0) {
            sections[section_of[row.name]].rows.push_back(row);
        }
    }
    if (!missing.empty()) {
        file.error = "docs/functions.md: no table row under a \"## \" heading has these names in "
                     "its first cell:";
        for (std::string const& name : missing) {
            file.error += " " + name;
        }
        return file;
    }

    std::string block = begin + "; generated by npm run gen-sources from the rows and the sections below -->\n";
    block += "| section | functions |\n|---|---|\n";
    for (Section const& section : sections) {
        if (section.rows.empty()) {
            continue;
        }
        block += "| [" + section.heading + "](#" + section.anchor + ") | ";
        std::vector<std::string> const items = SortedItems(section.rows);
        for (std::size_t i = 0; i < items.size(); ++i) {
            block += (i == 0 ? "" : ", ") + items[i];
        }
        block += " |\n";
    }
    block += end + "\n";
    return Replace(file.path, text, begin, end, block);
}

// Reads in binary mode, so the bytes outside the blocks, line ends included, come back unchanged.
// A file that cannot be opened still yields a File with its error, and the other files are made
// regardless.
std::vector<File> Generate(std::string const& root) {
    auto read = [&root](std::string const& path, std::string& error) {
        std::ifstream in(root + "/" + path, std::ios::binary);
        if (!in) {
            error = path + ": cannot be read";
        }
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    std::vector<File> files;
    std::string error;
    struct Maker {
        const char* path;
        File (*make)(std::string const&);
    };
    for (Maker const& maker : {Maker{"README.md", Readme}, Maker{"fuzz/formula.dict", Dictionary},
                               Maker{"docs/functions.md", FunctionIndex}}) {
        // One error string serves all three files, so it is cleared to keep one file's failure
        // from being charged to the next.
        error.clear();
        std::string const text = read(maker.path, error);
        files.push_back(error.empty() ? maker.make(text) : File{maker.path, text, text, error});
    }
    return files;
}

std::string FirstDifference(std::string const& a, std::string const& b) {
    std::vector<std::string> const x = Lines(a);
    std::vector<std::string> const y = Lines(b);
    std::size_t i = 0;
    while (i < x.size() && i < y.size() && x[i] == y[i]) {
        ++i;
    }
    // Lines drops the newline that ends a line, so two texts can agree on each line and still
    // differ in whether the last one is closed.
    if (i == x.size() && i == y.size()) {
        return a == b ? "no difference" : "only in the line ends";
    }
    return "line " + std::to_string(i + 1) + ": \"" + (i < x.size() ? x[i] : "(end)") + "\" against \"" +
           (i < y.size() ? y[i] : "(end)") + "\"";
}

}  // namespace name_lists

// Runs every case of tests/cases/*.cases through the compiler facade: one
// GoogleTest per case, named after its file and its `case:` line. The format
// is described in tests/cases/README.md.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "compiler/compiler.h"
#include "support/json_check.h"
#include "util/json_writer.h"

namespace {

using Row = std::map<std::string, std::string>;
using Rows = std::vector<Row>;

// Turns the blocks of the case files into GoogleTest cases and plays each against a Compiler.
// LoadCases reads the files in name order, BlockReader turns the lines of a block into one Case
// with an ordered list of Steps, and the CaseRunner test walks that list, feeding bars, compiling,
// running and checking. The results of the latest run are held in the fixture and shared by the
// checks that follow, until new bars, a period or a compile makes them stale. Faults in the files
// travel in `load_error` and show up as failing tests.
struct Step {
    enum Kind { Bars, Period, Compile, CompileError, Run, Json, Error, Names, Out, Props, Draw, Stdout };
    Kind kind = Bars;
    int line = 0;
    std::string name;                 // out, props, draw
    std::string text;                 // compile, json, draw
    std::vector<std::string> values;  // names, out, props, stdout lines
    Rows rows;                        // bars
    std::uint64_t period = 0;
};

// Steps keep the order of the file, and the test plays them in that order. The formula, the time
// zone and `never_compile` hold for the whole case, wherever their lines stand in the block.
struct Case {
    std::string file;
    std::string name;
    int line = 0;
    std::string formula;
    bool has_formula = false;
    bool never_compile = false;
    std::string tz = "UTC";  // the time zone the case runs in
    std::vector<Step> steps;
    std::string load_error;  // a fault in the case file, reported as a failure
};

// Sets TZ for one case, so that the calendar functions give the same fields on
// every machine, and puts the old value back afterwards.
class TimeZone {
public:
    explicit TimeZone(std::string const& zone) {
        char const* old = std::getenv("TZ");
        had_ = old != nullptr;
        if (had_) {
            // The value is copied, because the pointer from getenv may go stale once the variable
            // is set below.
            old_ = old;
        }
        Set(zone.c_str());
    }
    // A variable that was not set before is removed again and not left as an empty text. The
    // change concerns the whole process, so without this step one case's zone would leak into
    // later tests.
    ~TimeZone() { Set(had_ ? old_.c_str() : nullptr); }
    TimeZone(TimeZone const&) = delete;
    TimeZone& operator=(TimeZone const&) = delete;

private:
    static void Set(char const* zone) {
#ifdef _WIN32
        // On Windows an empty value removes the variable, which is how the null case is served.
        _putenv_s("TZ", zone == nullptr ? "" : zone);
        _tzset();
#else
        if (zone == nullptr) {
            unsetenv("TZ");
        } else {
            setenv("TZ", zone, 1);
        }
        // The C library keeps its own copy of the zone data; tzset makes it read TZ again.
        tzset();
#endif
    }

    bool had_ = false;
    std::string old_;
};

// Failure messages name the case, not its (possibly huge) formula.
void PrintTo(Case const& c, std::ostream* out) { *out << c.file << ":" << c.line << " " << c.name; }

// Carriage returns count as blanks. A text of blanks alone gives an empty one.
std::string Trim(std::string const& text) {
    std::size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) {
        return std::string();
    }
    std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// Splits at runs of white space, so it never yields an empty word.
std::vector<std::string> Words(std::string const& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        words.push_back(word);
    }
    return words;
}

// "KEY: VALUE" where the key ends at the first ':' followed by a blank or the
// end of the line.
bool SplitKey(std::string const& line, std::string& key, std::string& value) {
    // A colon inside a word does not end the key: "formula: X:CLOSE" splits after "formula". A
    // line that starts with the colon is refused, since its key would be empty.
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == ':' && (i + 1 == line.size() || line[i + 1] == ' ' || line[i + 1] == '\t')) {
            key = Trim(line.substr(0, i));
            value = Trim(line.substr(i + 1));
            return !key.empty();
        }
    }
    return false;
}

// An empty field cannot be written as a word, so two quote marks stand for it.
std::string BarField(std::string const& word) { return word == "\"\"" ? std::string() : word; }

// Builds the cases of one block; `first_line` is the file line of its first
// line.
class BlockReader {
public:
    BlockReader(std::string file, int first_line) {
        case_.file = std::move(file);
        case_.line = first_line;
    }

    // Takes one non-blank line that is not a comment; the code reads raw[0], and ReadFile filters
    // the rest out. After the first fault the remaining lines of the block are ignored, so the
    // message tells of the first one.
    void Line(std::string const& raw, int number) {
        if (!case_.load_error.empty()) {
            return;
        }
        line_ = number;
        // Bar rows are told by their indent alone, so every key has to start in the first column.
        if (raw[0] == ' ' || raw[0] == '\t') {
            BarRow(raw);
            return;
        }
        std::string key;
        std::string value;
        if (!SplitKey(raw, key, value)) {
            Fail("expected 'KEY: VALUE'");
            return;
        }
        if (key == "case") {
            if (!case_.name.empty()) {
                Fail("second 'case:' in one block (blocks are separated by blank lines)");
            }
            case_.name = value;
            return;
        }
        if (key == "bars" || key.rfind("bars ", 0) == 0) {
            Bars(key, value);
            return;
        }
        // Any key reaching this point ends the bar data, so later bars lines start a new step and
        // a second Data call. A 'case:' or bars line returns earlier and leaves the step open.
        in_bars_ = false;
        if (key == "formula") {
            if (case_.has_formula) {
                // A further "formula:" line starts a new line of the formula, while "formula+:"
                // continues the current one.
                case_.formula += '\n';
            }
            case_.formula += value;
            case_.has_formula = true;
        } else if (key == "formula+") {
            case_.formula += value;
            case_.has_formula = true;
        } else if (key.rfind("formula+ ", 0) == 0) {
            char* end = nullptr;
            // 9 is the length of "formula+ ". The count is how often the value is appended:
            // "formula+ 3: AB" adds ABABAB.
            std::string count_text = Trim(key.substr(9));
            unsigned long long count = std::strtoull(count_text.c_str(), &end, 10);
            if (count_text.empty() || *end != '\0') {
                Fail("bad repeat count");
                return;
            }
            case_.formula.reserve(case_.formula.size() + count * value.size());
            for (unsigned long long i = 0; i < count; ++i) {
                case_.formula += value;
            }
            case_.has_formula = true;
        } else if (key == "period") {
            char* end = nullptr;
            // strtoull reports overflow through errno and does not clear it on success, so an old
            // value must be wiped first. The empty text is tested apart, because for it `end` also
            // points at a terminator.
            errno = 0;
            unsigned long long period = std::strtoull(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || errno != 0) {
                Fail("bad period");
                return;
            }
            Add(Step::Period).period = period;
        } else if (key == "tz") {
            case_.tz = value;
        } else if (key == "compile") {
            if (value == "none") {
                // Leaves no step behind; the flag just stops the test from compiling on its own.
                case_.never_compile = true;
            } else {
                Add(Step::Compile).text = value;
            }
        } else if (key == "compile error") {
            Add(Step::CompileError).text = value;
        } else if (key == "error") {
            Add(Step::Error).text = value;
        } else if (key == "run") {
            Add(Step::Run);
        } else if (key == "json") {
            if (!case_.steps.empty() && case_.steps.back().kind == Step::Json) {
                // Neighbouring json lines are joined with nothing between them, so a long expected
                // text can be split over several lines. Any other step in between starts a new
                // check.
                case_.steps.back().text += value;
            } else {
                Add(Step::Json).text = value;
            }
        } else if (key == "names") {
            Add(Step::Names).values = Words(value);
        } else if (key == "stdout") {
            if (!case_.steps.empty() && case_.steps.back().kind == Step::Stdout) {
                // A further stdout line is one more expected line, empty or not. An empty first
                // line adds none, so a lone "stdout:" expects that the run prints nothing.
                case_.steps.back().values.push_back(value);
            } else {
                Step& step = Add(Step::Stdout);
                if (!value.empty()) {
                    step.values.push_back(value);
                }
            }
        } else if (key.rfind("out ", 0) == 0) {
            Step& step = Add(Step::Out);
            step.name = Trim(key.substr(4));
            step.values = Words(value);
        } else if (key.rfind("props ", 0) == 0) {
            Step& step = Add(Step::Props);
            step.name = Trim(key.substr(6));
            step.values = Words(value);
        } else if (key.rfind("draw ", 0) == 0) {
            Step& step = Add(Step::Draw);
            step.name = Trim(key.substr(5));
            step.text = value;
        } else {
            Fail("unknown key '" + key + "'");
        }
    }

    // Checks what can be judged just at the end of a block. A fault met earlier is kept, since it
    // is nearer to the cause.
    Case Finish() {
        if (case_.load_error.empty()) {
            if (case_.name.empty()) {
                case_.load_error = "block without 'case:'";
            } else if (!case_.has_formula) {
                case_.load_error = "case without 'formula:'";
            } else if (case_.never_compile) {
                for (Step const& step : case_.steps) {
                    if (step.kind == Step::Compile || step.kind == Step::CompileError) {
                        case_.load_error = "'compile: none' beside another 'compile:'";
                    }
                }
            }
        }
        return case_;
    }

private:
    // Keeps the first fault; a later call changes nothing.
    void Fail(std::string const& what) {
        if (case_.load_error.empty()) {
            case_.load_error = case_.file + ":" + std::to_string(line_) + ": " + what;
        }
    }

    // The reference points into the vector, so it is good until the next Add, which may move the
    // steps.
    Step& Add(Step::Kind kind) {
        Step step;
        step.kind = kind;
        step.line = line_;
        case_.steps.push_back(std::move(step));
        return case_.steps.back();
    }

    // Consecutive bars lines make one Data step.
    Step& BarsStep() {
        if (!in_bars_) {
            Add(Step::Bars);
            in_bars_ = true;
        }
        // The last step is the open bars step, because a key that adds another step clears
        // `in_bars_` first.
        return case_.steps.back();
    }

    // Serves two forms. "bars:" opens a table whose value names the columns, with a default order
    // when it is empty, and its rows follow as indented lines. "bars c: 1 _ 3" gives one field
    // over successive bars: three rows, the middle one without c.
    void Bars(std::string const& key, std::string const& value) {
        Step& step = BarsStep();
        if (key == "bars") {
            header_ = value.empty() ? Words("o h l c v t") : Words(value);
            table_open_ = true;
            return;
        }
        // A column line closes the table, so indented rows after it are refused until another
        // "bars:" line.
        table_open_ = false;
        const std::string field = Trim(key.substr(5));
        const std::vector<std::string> words = Words(value);
        // Columns may differ in length. The rows grow to the longest, and a shorter column leaves
        // its field absent in the rows past its end.
        if (step.rows.size() < words.size()) {
            step.rows.resize(words.size());
        }
        for (std::size_t i = 0; i < words.size(); ++i) {
            // "_" leaves the key out of the row, which is not the same as the empty text that two
            // quote marks give.
            if (words[i] != "_") {
                step.rows[i][field] = BarField(words[i]);
            }
        }
    }

    void BarRow(std::string const& raw) {
        // Both flags are needed: a key such as "period:" ends the bars but leaves `table_open_` as
        // it was.
        if (!in_bars_ || !table_open_) {
            Fail("indented line outside a 'bars:' table");
            return;
        }
        const std::vector<std::string> words = Words(raw);
        // Each word takes the header name at the same index, so a longer row would read past the
        // header. A shorter one is allowed and leaves its last fields absent.
        if (words.size() > header_.size()) {
            Fail("more fields than the 'bars:' header names");
            return;
        }
        Row row;
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (words[i] != "_") {
                row[header_[i]] = BarField(words[i]);
            }
        }
        case_.steps.back().rows.push_back(std::move(row));
    }

    Case case_;
    int line_ = 0;
    bool in_bars_ = false;
    bool table_open_ = false;
    std::vector<std::string> header_;
};

std::string Stem(std::string const& file) {
    std::string stem = file.substr(0, file.rfind('.'));
    return stem;
}

std::vector<Case> ReadFile(std::string const& directory, std::string const& file) {
    std::vector<Case> cases;
    std::ifstream in(directory + "/" + file, std::ios::binary);
    if (!in) {
        // A file that cannot be opened becomes a case that fails, so its tests do not vanish
        // unnoticed.
        Case broken;
        broken.file = file;
        broken.name = "unreadable";
        broken.load_error = "cannot open " + file;
        cases.push_back(broken);
        return cases;
    }
    std::string raw;
    int number = 0;
    bool open = false;
    // A placeholder, replaced when the first block opens, before any line is passed to it.
    BlockReader reader(file, 0);
    while (std::getline(in, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') {
            raw.pop_back();
        }
        const std::string trimmed = Trim(raw);
        if (!trimmed.empty() && trimmed[0] == '#') {
            // Comment lines, indented ones too, are skipped without closing the block, so they may
            // stand between bar rows.
            continue;
        }
        if (trimmed.empty()) {
            if (open) {
                cases.push_back(reader.Finish());
                open = false;
            }
            continue;
        }
        if (!open) {
            // Each block gets a new reader, so no formula, steps or fault carries over from the
            // one before.
            reader = BlockReader(file, number);
            open = true;
        }
        reader.Line(raw, number);
    }
    // The last block of a file may end without a blank line after it.
    if (open) {
        cases.push_back(reader.Finish());
    }
    return cases;
}

// GoogleTest takes ASCII letters, digits and underscores in a parameter name, so other bytes
// become '_'. Different names can meet: "a-b" and "a b" both give "a_b".
std::string TestName(Case const& c) {
    std::string name = Stem(c.file) + "_" + c.name;
    for (char& ch : name) {
        const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                        (ch >= '0' && ch <= '9') || ch == '_';
        if (!ok) {
            ch = '_';
        }
    }
    return name;
}

// Called while the tests are being registered, before any assertion can run, so each fault is
// returned as a case that fails later with its message.
std::vector<Case> LoadCases() {
    const std::string directory = FORMULA_CASES_DIR;
    std::vector<std::string> files;
    std::error_code failure;
    // With an error code the iterator does not throw on a missing directory; the loop then runs
    // zero times and the placeholder case below reports it.
    for (auto const& entry : std::filesystem::directory_iterator(directory, failure)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 6 && name.compare(name.size() - 6, 6, ".cases") == 0) {
            files.push_back(name);
        }
    }
    // Directory order is unspecified; sorting gives the tests the same order on each machine.
    std::sort(files.begin(), files.end());
    std::vector<Case> all;
    std::map<std::string, int> seen;
    for (std::string const& file : files) {
        for (Case& c : ReadFile(directory, file)) {
            if (c.name.empty()) {
                c.name = "line_" + std::to_string(c.line);
            }
            const std::string name = TestName(c);
            // Compares the converted names, because those have to be unique. The second use of a
            // name counts 2 and so gets "_dup2", which lets both register while the later one
            // fails.
            if (seen[name]++ > 0) {
                c.load_error = file + ":" + std::to_string(c.line) + ": duplicate case name '" +
                               c.name + "'";
                c.name += "_dup" + std::to_string(seen[name]);
            }
            all.push_back(std::move(c));
        }
    }
    // Without a parameter there would be no test to run and nothing to fail, so one failing case
    // stands in.
    if (all.empty()) {
        Case none;
        none.file = "none";
        none.name = "no_case_files";
        none.load_error = "no *.cases file in " + directory;
        all.push_back(none);
    }
    return all;
}

// The value of one `out` word as the result text writes it.
bool ExpectedNumberText(std::string const& word, std::string& text) {
    text.clear();
    if (word == "-" || word == "M") {
        // Both sides go through the same number writer, so "1.50" and "1.5" in a case file expect
        // the same text.
        JsonWriter::AppendDouble(text, -100000.0);
        return true;
    }
    if (word == "nan" || word == "inf" || word == "-inf" || word == "null") {
        text = "null";
        return true;
    }
    std::istringstream in(word);
    // The classic locale keeps '.' as the decimal point whatever the global locale is.
    in.imbue(std::locale::classic());
    double value = 0.0;
    in >> value;
    // The whole word has to be used up: "1.5x" reads 1.5, then finds the x and is refused.
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) {
        return false;
    }
    JsonWriter::AppendDouble(text, value);
    return true;
}

// The "err_code" of an error JSON text, or a note saying why there is none.
std::string ErrorCode(std::string const& text) {
    json_check::Value root;
    if (!json_check::Parse(text, &root, nullptr)) {
        return "(not JSON)";
    }
    json_check::Value const* code = root.Find("err_code");
    if (!code || code->kind != json_check::Value::Number) {
        return "(no err_code)";
    }
    // Gives the number as written in the JSON, since the caller compares it as text.
    return code->text;
}

std::string Join(std::vector<std::string> const& words) {
    std::string out = "[";
    for (std::size_t i = 0; i < words.size(); ++i) {
        out += (i ? " " : "");
        out += words[i];
    }
    return out + "]";
}

class CaseRunner : public ::testing::TestWithParam<Case> {
protected:
    // The k-th output named `name` of the latest run, k counted per key kind.
    json_check::Value const* Output(std::string const& name, Step::Kind kind) {
        // Each call asks for the next output of that name: a second "out X" step checks the second
        // X. Kinds are counted apart, so "props X" after two "out X" steps starts again at the
        // first. The pointer returned leads into `result_` and is good until the next run.
        const int wanted = seen_[{kind, name}]++;
        int found = 0;
        json_check::Value const* outs = result_.Find("out_vars");
        if (!outs) {
            return nullptr;
        }
        for (json_check::Value const& out : outs->items) {
            json_check::Value const* out_name = out.Find("name");
            // `found` goes up just on a matching name. With `wanted` 1, the first match compares 0
            // and moves on, and the second compares 1 and is returned.
            if (out_name && out_name->text == name && found++ == wanted) {
                return &out;
            }
        }
        return nullptr;
    }

    void DoRun(Compiler& compiler, bool capture) {
        if (capture) {
            ::testing::internal::CaptureStdout();
        }
        text_ = compiler.Run();
        printed_ = capture ? ::testing::internal::GetCapturedStdout() : std::string();
        fresh_ = true;
        // A new run starts the counting of repeated names again from the first output.
        seen_.clear();
        result_ = json_check::Value();
        std::string error;
        EXPECT_TRUE(json_check::Parse(text_, &result_, &error))
            << "Run returned invalid JSON (" << error << "): " << text_;
    }

    void DoCompile(Compiler& compiler, std::string const& expected, int line) {
        const std::string text = compiler.Compile();
        EXPECT_EQ(text, expected) << "compile at line " << line;
        // An empty text means the compilation succeeded; anything else has to be valid JSON
        // besides being equal to the expected text.
        if (!text.empty()) {
            std::string error;
            EXPECT_TRUE(json_check::IsValid(text, &error))
                << "Compile returned invalid JSON (" << error << "): " << text;
        }
        fresh_ = false;
    }

    // Compares one expectation with the stored results of the latest run, which the caller has
    // made fresh. A failed ASSERT leaves this function alone, so the test still goes on to the
    // case's later steps.
    void Check(Step const& step, std::string const& where) {
        switch (step.kind) {
            case Step::Json:
                EXPECT_EQ(text_, step.text) << where;
                break;
            case Step::Error:
                EXPECT_EQ(ErrorCode(text_), step.text) << where << ": run returned " << text_;
                break;
            case Step::Names: {
                std::vector<std::string> names;
                if (json_check::Value const* outs = result_.Find("out_vars")) {
                    for (json_check::Value const& out : outs->items) {
                        json_check::Value const* name = out.Find("name");
                        // An output without a name is shown as "?", so it still takes its place in
                        // the list and the comparison fails visibly.
                        names.push_back(name ? name->text : std::string("?"));
                    }
                }
                EXPECT_EQ(Join(names), Join(step.values)) << where << "\nresult: " << text_;
                break;
            }
            case Step::Out: {
                json_check::Value const* out = Output(step.name, step.kind);
                ASSERT_NE(out, nullptr) << where << ": no output '" << step.name
                                        << "'\nresult: " << text_;
                std::vector<std::string> expected;
                for (std::string const& word : step.values) {
                    std::string text;
                    ASSERT_TRUE(ExpectedNumberText(word, text)) << where << ": bad value " << word;
                    expected.push_back(text);
                }
                std::vector<std::string> actual;
                if (json_check::Value const* datas = out->Find("datas")) {
                    for (json_check::Value const& v : datas->items) {
                        actual.push_back(v.kind == json_check::Value::Null ? "null" : v.text);
                    }
                }
                EXPECT_EQ(Join(actual), Join(expected)) << where << ": values of " << step.name;
                break;
            }
            case Step::Props: {
                json_check::Value const* out = Output(step.name, step.kind);
                ASSERT_NE(out, nullptr) << where << ": no output '" << step.name
                                        << "'\nresult: " << text_;
                std::vector<std::string> actual;
                if (json_check::Value const* props = out->Find("properties")) {
                    for (json_check::Value const& v : props->items) {
                        actual.push_back(v.text);
                    }
                }
                EXPECT_EQ(Join(actual), Join(step.values)) << where << ": properties of "
                                                           << step.name;
                break;
            }
            case Step::Draw: {
                json_check::Value const* out = Output(step.name, step.kind);
                ASSERT_NE(out, nullptr) << where << ": no output '" << step.name
                                        << "'\nresult: " << text_;
                json_check::Value const* draw = out->Find("draw");
                ASSERT_NE(draw, nullptr) << where;
                // Compares the bytes of the draw value as they stand in the result, cut out by its
                // offsets, so spacing and key order count too.
                EXPECT_EQ(text_.substr(draw->begin, draw->end - draw->begin), step.text) << where;
                break;
            }
            case Step::Stdout: {
                std::string expected;
                for (std::string const& line : step.values) {
                    expected += line + "\n";
                }
                EXPECT_EQ(printed_, expected) << where << ": standard output of the run";
                break;
            }
            default:
                break;
        }
    }

    std::string text_;
    std::string printed_;
    json_check::Value result_;
    // True while `text_`, `printed_` and `result_` belong to the compiler's present bars, period
    // and compilation.
    bool fresh_ = false;
    std::map<std::pair<int, std::string>, int> seen_;
};

TEST_P(CaseRunner, Run) {
    Case const& c = GetParam();
    ASSERT_TRUE(c.load_error.empty()) << c.load_error;
    // Set before the compiler is made and, being declared first, undone after the compiler is
    // destroyed.
    TimeZone const zone(c.tz);
    bool capture = false;
    bool explicit_compile = c.never_compile;
    for (Step const& step : c.steps) {
        // Scanned ahead of the steps, because capturing has to begin before the run whose output a
        // later stdout step checks. A case without such a step lets its output through.
        capture = capture || step.kind == Step::Stdout;
        explicit_compile =
            explicit_compile || step.kind == Step::Compile || step.kind == Step::CompileError;
    }
    Compiler compiler(c.formula);
    bool compiled = explicit_compile;
    for (Step const& step : c.steps) {
        const std::string where = c.file + ":" + std::to_string(step.line);
        // A case without a compile line is compiled here, after its leading bars and before its
        // first other step, and has to succeed. With an explicit compile or "compile: none",
        // `compiled` starts true and this is passed over.
        if (!compiled && step.kind != Step::Bars) {
            DoCompile(compiler, std::string(), c.line);
            compiled = true;
        }
        switch (step.kind) {
            case Step::Bars:
                compiler.Data(step.rows);
                fresh_ = false;
                break;
            case Step::Period:
                compiler.Period(step.period);
                fresh_ = false;
                break;
            case Step::Compile:
                DoCompile(compiler, step.text, step.line);
                break;
            case Step::CompileError: {
                // Checks the error code alone, where a 'compile' step compares the whole text.
                const std::string text = compiler.Compile();
                fresh_ = false;
                EXPECT_EQ(ErrorCode(text), step.text) << where << ": compile returned " << text;
                break;
            }
            case Step::Run:
                // An explicit run step runs even when the results are fresh, so a case can test
                // repeated runs.
                DoRun(compiler, capture);
                break;
            default:
                // Checks in a row share one run. It is repeated just when bars, a period or a
                // compile came in between, which also resets the counts of repeated names.
                if (!fresh_) {
                    DoRun(compiler, capture);
                }
                Check(step, where);
                break;
        }
    }
    // Reached by a case with no steps or with bars alone, so that its formula is still compiled.
    if (!compiled) {
        DoCompile(compiler, std::string(), c.line);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CaseRunner, ::testing::ValuesIn(LoadCases()),
                         [](::testing::TestParamInfo<Case> const& info) {
                             // LoadCases has already renamed the duplicates it found under this
                             // same conversion.
                             return TestName(info.param);
                         });

}  // namespace

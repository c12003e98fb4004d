// The process-wide table of names the formula language knows without
// declaration: functions with their argument counts, drawing functions,
// constants and display properties. Built on first use, read-only after.
#ifndef FORMULA_COMPILER_COMMON_H
#define FORMULA_COMPILER_COMMON_H

#include <cstddef>
#include <map>
#include <string>
#include <vector>

class Table {
public:
    static Table* Instance();

    bool IsFunction(std::string name) const;  // drawing functions included
    bool IsDraw(std::string name) const;
    bool IsStatic(std::string name) const;
    bool IsProperty(std::string name) const;
    // Allowed argument counts in stored order; -1 stands for any odd count
    // of at least 3. Empty when `name` is not a function.
    std::vector<int> FunctionParamsCount(std::string name) const;
    // Whether `name` may be called with `count` arguments: an entry equals
    // `count`, or an entry -1, met before any match, and `count` is odd and
    // at least 3. The one rule of the check and the evaluator.
    bool AllowsParamsCount(std::string const& name, std::size_t count) const;

    // Every name of a kind, in byte order: what the function fuzz target
    // picks from and the fuzz dictionary is written from.
    std::vector<std::string> FunctionNames() const;  // drawing functions included
    std::vector<std::string> StaticNames() const;
    std::vector<std::string> PropertyNames() const;

    Table(Table const&) = delete;
    Table& operator=(Table const&) = delete;

private:
    Table();
    ~Table();

    std::map<std::string, std::vector<int>> mFunctions;
    std::map<std::string, std::vector<int>> mDraws;
    std::map<std::string, bool> mStatics;
    std::map<std::string, bool> mProperties;
};

#endif

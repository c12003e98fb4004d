// The one entry point of the formula compiler: keeps a formula text, its
// bars, the last tree that passed the check and the evaluator that runs it.
// Compile and Run never let an Exception out: they return its JSON text.
#ifndef FORMULA_COMPILER_COMPILER_H
#define FORMULA_COMPILER_COMPILER_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "compiler/ast_node.h"
#include "compiler/bar_store.h"
#include "compiler/evaluator.h"

class Compiler {
public:
    explicit Compiler(std::string source);
    ~Compiler();
    Compiler(Compiler const&) = delete;
    Compiler& operator=(Compiler const&) = delete;

    // Replaces the bars by those of the text rows, read once here; allowed
    // at any time. When memory runs out the bars stay as they were.
    void Data(std::vector<std::map<std::string, std::string>> const& rows);
    // The bars themselves, for a caller that fills them without texts. They
    // take effect at the next Run.
    BarStore& Bars() { return data_; }
    BarStore const& Bars() const { return data_; }
    // Bar period in minutes, stored in the evaluator's environment. A later
    // compilation starts again from 0. Ignored before a successful Compile.
    void Period(std::uint64_t period);
    // "" on success, else the error JSON text. A failed compilation keeps
    // the previous good tree and evaluator.
    std::string Compile();
    // The result JSON text, or an error JSON text.
    std::string Run();

    // When set, Compile prints the tokens and the tree on standard output.
    void SetDebug(bool debug);

    // Heap bytes this object holds, itself included: the bars, the texts,
    // the tree and the evaluator with its variables. The tree is measured by
    // Compile and the variables by Run, so this costs the same for any bars.
    std::size_t HeldBytes() const;

private:
    BarStore data_;
    std::string source_;
    std::shared_ptr<AstNode> root_;
    std::unique_ptr<Evaluator> evaluator_;
    bool debug_;
    // Error text of the latest failed compilation while none has succeeded,
    // returned by Run in place of a result.
    std::string compile_error_;
    // What the tree and the evaluator held when last measured.
    std::size_t tree_bytes_ = 0;
    std::size_t evaluator_bytes_ = 0;
};

#endif

// The compiler facade: lexer, parser and check on Compile; the evaluator and
// the result text on Run. Only Exception is caught, here and nowhere else.
#include "compiler/compiler.h"

#include <utility>

#include "compiler/exception.h"
#include "compiler/footprint.h"
#include "compiler/lexer.h"
#include "compiler/parse_walker.h"
#include "compiler/parser.h"
#include "compiler/result.h"
#include "compiler/token_reader.h"
#include "util/error_type.h"

namespace {

// Lends the compiler's bars to the environment for one run and takes them
// back on every way out, so a run copies no bars.
class BarsLoan {
public:
    BarsLoan(BarStore& owner, BarStore& borrower)
        : owner_(owner), borrower_(borrower) {}
    ~BarsLoan() {
        owner_ = std::move(borrower_);
        borrower_.clear();
    }
    BarsLoan(BarsLoan const&) = delete;
    BarsLoan& operator=(BarsLoan const&) = delete;

private:
    BarStore& owner_;
    BarStore& borrower_;
};

// The evaluator's block with everything its environment holds.
std::size_t EvaluatorBytes(Evaluator const& evaluator) {
    Environment const& environment = evaluator.GetEnvironment();
    return Footprint::Block(sizeof(Evaluator)) + environment.rows.HeldBytes() +
           Footprint::Variables(environment.variables);
}

}  // namespace

Compiler::Compiler(std::string source)
    : data_(), source_(std::move(source)), root_(), evaluator_(), debug_(false),
      compile_error_() {}

Compiler::~Compiler() = default;

void Compiler::Data(std::vector<std::map<std::string, std::string>> const& rows) {
    BarStore bars(rows);
    data_ = std::move(bars);
}

void Compiler::Period(std::uint64_t period) {
    if (evaluator_) {
        evaluator_->GetEnvironment().period = period;
    }
}

void Compiler::SetDebug(bool debug) { debug_ = debug; }

std::size_t Compiler::HeldBytes() const {
    return Footprint::Block(sizeof(Compiler)) + Footprint::Text(source_) +
           Footprint::Text(compile_error_) + data_.HeldBytes() + tree_bytes_ + evaluator_bytes_;
}

std::string Compiler::Compile() {
    try {
        Lexer lexer;
        TokenReader reader = lexer.Tokenize(source_);
        if (debug_) {
            reader.Dump();
        }
        Parser parser;
        std::shared_ptr<AstNode> root = parser.Analyze(reader);
        if (debug_) {
            root->Dump();
        }
        ParseWalker walker;
        walker.Walker(root);
        // Only a tree that passed the check replaces the running one.
        auto evaluator = std::make_unique<Evaluator>();
        root_ = std::move(root);
        evaluator_ = std::move(evaluator);
        compile_error_.clear();
        tree_bytes_ = Footprint::Tree(root_);
        evaluator_bytes_ = EvaluatorBytes(*evaluator_);
        return std::string();
    } catch (Exception const& error) {
        std::string text = error.ToString();
        if (!evaluator_) {
            compile_error_ = text;
        }
        return text;
    }
}

std::string Compiler::Run() {
    // The evaluator and the tree are replaced together.
    if (!evaluator_) {
        if (!compile_error_.empty()) {
            return compile_error_;
        }
        return Exception(0, 0, ERR_ILLEGAL_STATEMENT, "not compiled").ToString();
    }
    std::string text;
    try {
        Environment& environment = evaluator_->GetEnvironment();
        BarsLoan loan(data_, environment.rows);
        Result result = evaluator_->Evaluate(root_, std::move(data_));
        environment.Reset();
        // Room for the usual width of a value, so a long text grows rarely.
        std::size_t values = 0;
        for (VarModel const& var : result.out_vars) {
            values += var.datas.size();
        }
        text.reserve(256 + 14 * values);
        result.AppendJson(text);
    } catch (Exception const& error) {
        text = error.ToString();
    }
    // A run that fails keeps the variables it stored before the error.
    evaluator_bytes_ = EvaluatorBytes(*evaluator_);
    return text;
}

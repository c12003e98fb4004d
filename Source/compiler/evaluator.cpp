// The tree-walking evaluator: the statement level (variables and outputs) and
// the expression level (values, operators, calls). Each tree level costs a
// few small frames; operands are held as series, never as whole values.
#include "compiler/evaluator.h"

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

#include "compiler/exception.h"
#include "compiler/values.h"
#include "compiler/var_model.h"
#include "strategy/strategy.h"
#include "strategy/util/strategy_factory.h"
#include "util/error_type.h"
#include "util/util.h"

namespace {

constexpr double kNoValue = values::kNoValue;

#if defined(_MSC_VER)
#define FORMULA_NOINLINE __declspec(noinline)
#else
#define FORMULA_NOINLINE __attribute__((noinline))
#endif

// One operator operand, read as a series. A single number stands for a series
// of that number (stride 0), a stored variable is read in place, anything
// else owns the series its evaluation produced.
struct Operand {
    std::vector<double> owned;
    const double* data = nullptr;
    std::size_t stride = 1;
    std::size_t size = 0;
    double number = 0.0;
};

void UseValue(DataExt const& value, std::size_t rows, Operand& operand) {
    if (value.isSingleNumberType()) {
        operand.number = value.getSingleNumber();
        operand.data = &operand.number;
        operand.stride = 0;
        operand.size = rows;
    } else {
        operand.data = value.m_raw_data.data();
        operand.stride = 1;
        operand.size = value.m_raw_data.size();
    }
}

// The stored value of a variable, or null after the missing-variable message.
DataExt const* StoredValue(Environment const& environment, std::string const& name) {
    auto found = environment.variables.find(name);
    if (found == environment.variables.end()) {
        std::cout << "Can not found var : " << name << std::endl;
        return nullptr;
    }
    return &found->second;
}

// The value of a subtree is built straight into heap memory (a prvalue
// initialises the new object), so no whole DataExt sits in the frames of a
// deep recursion; only series pointers and sizes do.
std::unique_ptr<DataExt> EvaluateOnHeap(Evaluator& evaluator, std::shared_ptr<AstNode> const& node) {
    return std::unique_ptr<DataExt>(new DataExt(evaluator.Evaluate(node)));
}

FORMULA_NOINLINE void LoadOperand(Evaluator& evaluator, std::shared_ptr<AstNode> const& node,
                                  Operand& operand) {
    Environment& environment = evaluator.GetEnvironment();
    const std::size_t rows = environment.rows.size();
    if (node && node->type_ == AstNode::Identifier) {
        // Nothing writes a variable while an expression is evaluated, so the
        // stored value can be read where it is instead of copied.
        if (DataExt const* stored = StoredValue(environment, node->text_)) {
            UseValue(*stored, rows, operand);
        }
        return;
    }
    std::unique_ptr<DataExt> value = EvaluateOnHeap(evaluator, node);
    if (value->isSingleNumberType()) {
        UseValue(*value, rows, operand);
        return;
    }
    operand.owned = std::move(value->m_raw_data);
    operand.data = operand.owned.data();
    operand.stride = 1;
    operand.size = operand.owned.size();
}

// The frame shared by the six operators: both operands always evaluated, left
// first; the result runs while both have elements; a no-value marker on
// either side gives the marker.
template <typename Operation>
DataExt Binary(Evaluator& evaluator, std::shared_ptr<AstNode> const& node,
               Operation operation) {
    Operand left;
    Operand right;
    // A missing child reads as an empty operand.
    LoadOperand(evaluator, node->ChildAtIndex(0), left);
    LoadOperand(evaluator, node->ChildAtIndex(1), right);
    const std::size_t length = std::min(left.size, right.size);
    // Reuse the left operand's buffer when it owns one; each element is read
    // before it is overwritten.
    std::vector<double> out;
    if (!left.owned.empty()) {
        out = std::move(left.owned);
    } else {
        out.resize(length);
    }
    for (std::size_t i = 0; i < length; ++i) {
        const double l = left.data[i * left.stride];
        const double r = right.data[i * right.stride];
        out[i] = (l == kNoValue || r == kNoValue) ? kNoValue : operation(l, r);
    }
    out.resize(length);
    return DataExt(std::move(out));
}

}  // namespace

Evaluator::Evaluator() : table_(Table::Instance()), environment_() {}

Result Evaluator::Evaluate(std::shared_ptr<AstNode> const& root, BarStore bars) {
    environment_.rows = std::move(bars);
    Result result;
    if (!root) {
        return result;
    }
    for (std::shared_ptr<AstNode> const& statement : root->children_) {
        if (!statement) {
            continue;
        }
        std::shared_ptr<AstNode> expression = statement->ChildAtIndex(0);
        std::shared_ptr<AstNode> properties = statement->ChildAtIndex(1);
        if (!expression) {
            continue;
        }
        std::string name;
        std::vector<double> series;
        DrawEntry drawing;
        enum { kNone, kSeries, kDrawing } kind = kNone;

        if (expression->type_ == AstNode::Assignment ||
            expression->type_ == AstNode::ReturnAssign) {
            std::shared_ptr<AstNode> target = expression->ChildAtIndex(0);
            if (!target) {
                continue;
            }
            DataExt value = Evaluate(expression->ChildAtIndex(1));
            if (expression->type_ == AstNode::ReturnAssign) {
                name = target->text_;
                series = value.m_raw_data;
                kind = kSeries;
            }
            environment_.variables[target->text_] = std::move(value);
        } else if (expression->type_ == AstNode::Fun) {
            DataExt value = Call(expression->text_, expression);
            name = expression->text_;
            if (table_->IsDraw(expression->text_)) {
                drawing = std::move(value.m_draw_entry);
                kind = kDrawing;
            } else {
                series = std::move(value.m_raw_data);
                kind = kSeries;
            }
        }
        if (kind == kNone) {
            continue;
        }

        std::vector<std::string> texts;
        if (!name.empty() && properties) {
            for (std::shared_ptr<AstNode> const& property : properties->children_) {
                DataExt value = Evaluate(property);
                if (value.isStringType()) {
                    texts.push_back(std::move(value.m_string));
                }
            }
        }
        if (kind == kDrawing) {
            result.Add(VarModel(std::move(name), std::move(drawing), std::move(texts)));
        } else {
            result.Add(VarModel(std::move(name), std::move(series), std::move(texts)));
        }
    }
    return result;
}

DataExt Evaluator::Evaluate(std::shared_ptr<AstNode> const& node) {
    if (!node) {
        return DataExt();
    }
    switch (node->type_) {
        case AstNode::Digit:
            return DataExt(Util::StringToDouble(node->text_));
        case AstNode::String:
        case AstNode::PropertyLiteral:
            return DataExt(node->text_);
        case AstNode::Identifier: {
            DataExt const* stored = StoredValue(environment_, node->text_);
            return stored != nullptr ? *stored : DataExt();
        }
        case AstNode::Static:
            return Static(node);
        case AstNode::Add:
            return Add(node);
        case AstNode::Mul:
            return Mul(node);
        case AstNode::Rel:
            return Rel(node);
        case AstNode::Equal:
            return Equal(node);
        case AstNode::And:
            return And(node);
        case AstNode::Or:
            return Or(node);
        case AstNode::Fun:
            return Call(node->text_, node);
        default:
            return DataExt();
    }
}

DataExt Evaluator::Call(std::string const& name, std::shared_ptr<AstNode> const& node) {
    std::vector<DataExt> args;
    if (node) {
        args.reserve(node->children_.size());
        for (std::shared_ptr<AstNode> const& child : node->children_) {
            args.push_back(std::move(*EvaluateOnHeap(*this, child)));
        }
    }
    std::unique_ptr<Strategy> strategy(StrategyFactory::StrategyByName(name));
    if (!strategy) {
        Exception::ThrowException(0, 0, name, ERR_LOSS_METHOD_IMPL);
    }
    // Every Exec reads its arguments by position, trusting the allowed counts;
    // a tree that bypassed the check must not reach it with another count.
    if (!table_->AllowsParamsCount(name, args.size())) {
        const LineInfo where = node ? node->line_info_ : LineInfo();
        Exception::ThrowException(where.line, where.column, name, ERR_PARAMS_LENGTH_DIFFERENT);
    }
    return strategy->Exec(std::move(args), environment_, node);
}

DataExt Evaluator::Add(std::shared_ptr<AstNode> const& node) {
    if (node->text_ == "+") {
        return Binary(*this, node, [](double l, double r) { return l + r; });
    }
    return Binary(*this, node, [](double l, double r) { return l - r; });
}

DataExt Evaluator::Mul(std::shared_ptr<AstNode> const& node) {
    if (node->text_ == "*") {
        return Binary(*this, node, [](double l, double r) { return l * r; });
    }
    return Binary(*this, node, [](double l, double r) { return r == 0.0 ? 0.0 : l / r; });
}

DataExt Evaluator::Rel(std::shared_ptr<AstNode> const& node) {
    std::string const& op = node->text_;
    if (op == ">") {
        return Binary(*this, node, [](double l, double r) { return l > r ? 1.0 : 0.0; });
    }
    if (op == ">=") {
        return Binary(*this, node, [](double l, double r) { return l >= r ? 1.0 : 0.0; });
    }
    if (op == "<") {
        return Binary(*this, node, [](double l, double r) { return l < r ? 1.0 : 0.0; });
    }
    return Binary(*this, node, [](double l, double r) { return l <= r ? 1.0 : 0.0; });
}

DataExt Evaluator::Equal(std::shared_ptr<AstNode> const& node) {
    if (node->text_ == "=") {
        return Binary(*this, node, [](double l, double r) { return l == r ? 1.0 : 0.0; });
    }
    return Binary(*this, node, [](double l, double r) { return l != r ? 1.0 : 0.0; });
}

DataExt Evaluator::And(std::shared_ptr<AstNode> const& node) {
    return Binary(*this, node, [](double l, double r) {
        return values::IsNonZero(l) && values::IsNonZero(r) ? 1.0 : 0.0;
    });
}

DataExt Evaluator::Or(std::shared_ptr<AstNode> const& node) {
    return Binary(*this, node, [](double l, double r) {
        return values::IsNonZero(l) || values::IsNonZero(r) ? 1.0 : 0.0;
    });
}

DataExt Evaluator::Static(std::shared_ptr<AstNode> const&) {
    return DataExt(std::vector<double>(environment_.rows.size(), kNoValue));
}

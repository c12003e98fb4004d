/*
 * Runs Exec only when the factory knows the name and the table admits a count no larger than the
 * one given.
 */
#include "strategy/util/exec_by_name.h"

#include <cstddef>
#include <memory>
#include <utility>

#include "compiler/common.h"
#include "strategy/util/strategy_factory.h"

namespace {

// Whether the table admits some count of at most `given` for `name`.
bool ReachesLeastCount(std::string const& name, std::size_t given) {
    Table const* table = Table::Instance();
    // If the table admits 2 and 4 only, 3 given arguments pass and 1 fails.
    for (std::size_t count = 0; count <= given; ++count) {
        if (table->AllowsParamsCount(name, count)) {
            return true;
        }
    }
    return false;
}

}  // namespace

DataExt ExecByName(std::string const& name, std::vector<DataExt> args, Environment& env) {
    // Owns the new object, so both returns below delete it.
    std::unique_ptr<Strategy> strategy(StrategyFactory::StrategyByName(name));
    if (!strategy || !ReachesLeastCount(name, args.size())) {
        return DataExt();
    }
    return strategy->Exec(std::move(args), env, nullptr);
}

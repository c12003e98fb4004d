#include "strategy/draw/drawicon_strategy.h"

#include "strategy/draw/draw_rules.h"
#include "strategy/util/strategy_rules.h"

DataExt DrawIcon(DataExt& condition, DataExt& price, DataExt& icon, DataExt& offset) {
    return DataExt(DrawEntry("DRAWICON", DrawRules::PointsWhereTrue(condition, price, offset),
                             StrategyRules::ToInt(icon.getSingleNumber())));
}

DataExt DrawIconStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    if (args.size() < 3 || !args[2].isSingleNumberType()) return DataExt();
    DataExt offset;
    if (args.size() >= 4) offset = args[3];
    return DrawIcon(args[0], args[1], args[2], offset);
}

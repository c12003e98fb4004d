#include "strategy/draw/drawtext_strategy.h"

#include "strategy/draw/draw_rules.h"

DataExt DrawText(DataExt& condition, DataExt& price, DataExt& text, DataExt& offset) {
    return DataExt(DrawEntry("DRAWTEXT", DrawRules::PointsWhereTrue(condition, price, offset),
                             text.m_string));
}

DataExt DrawTextStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    if (args.size() < 3 || !args[2].isStringType()) return DataExt();
    DataExt offset;
    if (args.size() >= 4) offset = args[3];
    return DrawText(args[0], args[1], args[2], offset);
}

/*
 * Attaches one text to the points of the bars where the condition holds; a third argument that is
 * not a text gives a default DataExt.
 */
#include "strategy/draw/drawtext_strategy.h"

#include "strategy/draw/bar_entries.h"

DataExt DrawText(DataExt const& condition, DataExt const& price, DataExt const& text, DataExt const& offset) {
    return DataExt(DrawEntry("DRAWTEXT", BarEntries::PointsWhereTrue(condition, price, offset),
                             text.m_string));
}

// Needs at least three arguments; the fourth is the optional offset.
DataExt DrawTextStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    if (!args[2].isStringType()) return DataExt();
    DataExt no_offset;  // an absent offset reads as 0 at every bar
    return DrawText(args[0], args[1], args[2], args.size() >= 4 ? args[3] : no_offset);
}

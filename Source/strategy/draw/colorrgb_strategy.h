// COLORRGB(R,G,B): the colour text of three numbers, for use as a display
// property. The components are not bounded to 0..255.
#ifndef FORMULA_STRATEGY_DRAW_COLORRGB_STRATEGY_H
#define FORMULA_STRATEGY_DRAW_COLORRGB_STRATEGY_H

#include "strategy/strategy.h"

class ColorrgbStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// "COLORRGB(r,g,b)" with each component truncated to an int.
DataExt ColorRGB(DataExt const& red, DataExt const& green, DataExt const& blue);

#endif

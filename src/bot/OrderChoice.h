#pragma once

#include <vector>

namespace Zarel {

class BoxPack;
class OrderButton;

// A sensible player's pick on an order screen: among the orders it can pay for, the one
// that brings a part of the rarest item it does not own yet, the free one among equals.
// Null when it can pay for none.
OrderButton* ChooseOrder(const std::vector<OrderButton*>& buttons);
// Whether the player can pay for the order now (coins, or a ready video).
bool CanPay(const OrderButton& button);
// The delivered pack still waiting for its tap, once it has landed; null otherwise.
BoxPack* PackToOpen();

} // namespace Zarel

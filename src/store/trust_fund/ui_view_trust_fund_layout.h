#pragma once

namespace nest {

class Object;
class RectTransform;
class ShopTrustFundUI;
class UIViewTrustFund;

/// Builds the trust fund's screen, closed, under the UI root: the purchase window with its two plan
/// cards and help panel, and the collect window.
UIViewTrustFund& BuildUIViewTrustFund(Object& uiRoot);
/// Builds the shop's trust fund entry in its section holder and sizes the holder to it.
ShopTrustFundUI& BuildShopTrustFundUI(RectTransform& holder);

}  // namespace nest

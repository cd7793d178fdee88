#pragma once

namespace nest {

class LoadingController;
class NetworkErrorView;
class Object;

/// Builds the network-error overlay under `parent`: a popup with a picture, the explanation and OK.
/// Hidden until the loading steps fail.
NetworkErrorView& BuildNetworkErrorView(Object& parent, LoadingController& loadingController);

}  // namespace nest

#pragma once

namespace nest {

class GeneratorPiece;
class Object;

/// Adds the generator component and its extra display parts (the recharge clock with its filling
/// arc, the energy badge) to a pooled piece template; the common parts are the caller's.
GeneratorPiece& AddGeneratorPiece(Object& root);

}  // namespace nest

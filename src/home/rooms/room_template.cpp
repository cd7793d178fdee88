/*
 * Reads a room file once into a definition and leaves each live copy to a builder made from that
 * definition.
 */
#include "home/rooms/room_template.h"

#include "home/rooms/room_builder.h"
#include "home/rooms/room_definition.h"
#include "home/rooms/room_reader.h"

namespace nest {

// The builder's initializer dereferences definition_, so definition_ must stay declared before
// builder_ in the class.
RoomTemplate::RoomTemplate(const std::filesystem::path& file, PropLibrary& props)
    : definition_(std::make_unique<RoomDefinition>(ReadRoom(file, props))),
      builder_(std::make_unique<RoomBuilder>(*definition_, props)) {}

// Defaulted here, where both types are complete; the header only declares them, and unique_ptr
// needs the full type to delete.
RoomTemplate::~RoomTemplate() = default;
RoomTemplate::RoomTemplate(RoomTemplate&&) noexcept = default;
RoomTemplate& RoomTemplate::operator=(RoomTemplate&&) noexcept = default;

const std::string& RoomTemplate::Id() const {
    return definition_->Id;
}

const RoomDefinition& RoomTemplate::Definition() const {
    return *definition_;
}

RoomSettings& RoomTemplate::Instantiate(Object& parent) const {
    return builder_->Build(parent);
}

RoomSettings& RoomTemplate::Instantiate(
    Object& parent,
    const std::function<void(const RoomUpgrade&, std::size_t, const RoomUpgradeParts&)>& attach) const {
    return builder_->Build(parent, attach);
}

}  // namespace nest

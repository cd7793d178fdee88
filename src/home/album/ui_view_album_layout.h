#pragma once

namespace nest {

class Object;
class ObjectPooler;
class UIViewAlbum;

/// Builds the album under the UI root, closed: the cream book under the top bar with its ribbon
/// title, the five tab headers with their locks and marks, the close button, the full-screen close
/// area and the Memories page, and the collections book on its own canvas. `notificationIcon` is the
/// attention icon on the home screen's album button (null: none).
UIViewAlbum& BuildUIViewAlbum(Object& uiRoot, Object* notificationIcon);

/// Adds the Memories entries' pools ("PhotoUI", one per age, and "EventPhotoUI") to the UI pool,
/// their copies kept in the album's list.
void AddAlbumPools(ObjectPooler& uiPool, UIViewAlbum& album);

}  // namespace nest

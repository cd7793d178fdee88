#pragma once

namespace nest {

class Scene;

/// The album over the home: the Memories list at the sixth age, with the event room's entry.
void BuildAlbumMemoriesPage(Scene& scene);
/// The Memories list at the third age, whose finished rooms have no photo files.
void BuildAlbumMemoriesPhotoMissingPage(Scene& scene);
/// The collections book's first category, some chains well on their way.
void BuildAlbumCollectionPage(Scene& scene);
/// The collections book with prizes waiting on newly reached levels.
void BuildAlbumCollectionPrizePage(Scene& scene);
/// The album at the second age: the Daydream, Events and Vacation tabs locked.
void BuildAlbumLockedTabsPage(Scene& scene);

}  // namespace nest

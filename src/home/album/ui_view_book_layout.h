#pragma once

namespace nest {

class Object;
class UIViewBook;

/// Builds the collections book under the UI root, closed, on its own canvas over the album's page:
/// one page of chains per category and the category tabs along the page's foot.
UIViewBook& BuildUIViewBook(Object& uiRoot);

}  // namespace nest

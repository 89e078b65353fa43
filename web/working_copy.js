// The copy of the maze being edited, as the program's browser side
// (src/editor/working_copy_web.cpp) hands it to the page: the page gives the module
// `workingCopy`, an object with keep(bytes), called with a maze file's bytes each time the maze
// changes, and drop(), called when no changed maze is in the editor any more.

mergeInto(LibraryManager.library, {
  torvin_page_keep_working_copy: function(bytes, length) {
    if (Module['workingCopy']) Module['workingCopy'].keep(HEAPU8.slice(bytes, bytes + length));
  },
  torvin_page_drop_working_copy: function() {
    if (Module['workingCopy']) Module['workingCopy'].drop();
  },
});

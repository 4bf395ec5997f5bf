// Linked into the page's game (emcc --js-library): the pixels the drawing buffer has per CSS
// pixel. SDL sizes the canvas and maps touches by this ratio; the page (page.js) names it:
// the device's own while the frames keep up, fewer pixels while they cannot.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    return (Module['pixelRatio'] && Module['pixelRatio']()) || devicePixelRatio || 1;
  },
});

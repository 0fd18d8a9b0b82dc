// Sharing a picture from the page: the Web Share API with a file where the browser has it, else a
// download. Linked with --js-library (cmake/web.cmake).
mergeInto(LibraryManager.library, {
  binwhirl_share_file__deps: ['$FS'],
  binwhirl_share_file: function(pathPointer, namePointer, titlePointer) {
    var path = UTF8ToString(pathPointer);
    var name = UTF8ToString(namePointer);
    var title = UTF8ToString(titlePointer);
    var bytes;
    try {
      bytes = FS.readFile(path);
    } catch (e) {
      return 0;
    }
    var file = new File([bytes], name, { type: 'image/png' });
    var data = { files: [file] };
    if (title) data.title = title;
    if (navigator.share && navigator.canShare && navigator.canShare({ files: [file] })) {
      // The player may close the sheet without sharing: that is a choice, not an error.
      navigator.share(data).catch(function() {});
      return 1;
    }
    var address = URL.createObjectURL(file);
    var link = document.createElement('a');
    link.href = address;
    link.download = name;
    link.style.display = 'none';
    document.body.appendChild(link);
    link.click();
    link.remove();
    // Long enough for the download to have read it.
    setTimeout(function() { URL.revokeObjectURL(address); }, 60000);
    return 2;
  },
});

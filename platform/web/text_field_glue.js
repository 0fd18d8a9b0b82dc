// The page's input element for typed text (the sign-in name): focused while the game asks for
// text, so that a phone shows its keyboard. Linked with --js-library (cmake/web.cmake).
mergeInto(LibraryManager.library, {
  $BinwhirlTextField: {
    element: null,
    changed: false,
    enter: false,
    refocus: null,
    make: function() {
      if (BinwhirlTextField.element) return BinwhirlTextField.element;
      var field = document.createElement('input');
      field.id = 'binwhirl-text-field';
      field.type = 'text';
      field.autocomplete = 'off';
      field.setAttribute('autocapitalize', 'words');
      field.setAttribute('enterkeyhint', 'done');
      // Seen by the keyboard, not by the player: the game draws the name itself. 16px keeps
      // phones from zooming the page in on focus.
      field.style.cssText = 'position:fixed;left:50%;top:20%;width:1px;height:1px;opacity:0;font-size:16px;' +
        'border:0;padding:0;transform:translateX(-50%);';
      field.addEventListener('input', function() { BinwhirlTextField.changed = true; });
      // The keys stay the field's: SDL listens on the window and would type them a second time.
      ['keydown', 'keypress', 'keyup'].forEach(function(type) {
        field.addEventListener(type, function(event) {
          if (event.key === 'Escape') return; // the back key, for the game
          event.stopPropagation();
          if (type === 'keydown' && event.key === 'Enter') BinwhirlTextField.enter = true;
        });
      });
      document.body.appendChild(field);
      BinwhirlTextField.element = field;
      return field;
    },
  },

  binwhirl_text_field_show__deps: ['$BinwhirlTextField'],
  binwhirl_text_field_show: function(maxCharacters) {
    var field = BinwhirlTextField.make();
    field.maxLength = maxCharacters;
    field.value = '';
    BinwhirlTextField.changed = false;
    BinwhirlTextField.enter = false;
    field.style.display = 'block';
    field.focus();
    // A tap on the game takes the focus away; the field wants it back while it is shown.
    BinwhirlTextField.refocus = function() { field.focus(); };
    window.addEventListener('touchend', BinwhirlTextField.refocus, true);
    window.addEventListener('mouseup', BinwhirlTextField.refocus, true);
  },

  binwhirl_text_field_hide__deps: ['$BinwhirlTextField'],
  binwhirl_text_field_hide: function() {
    var field = BinwhirlTextField.element;
    if (!field) return;
    if (BinwhirlTextField.refocus) {
      window.removeEventListener('touchend', BinwhirlTextField.refocus, true);
      window.removeEventListener('mouseup', BinwhirlTextField.refocus, true);
      BinwhirlTextField.refocus = null;
    }
    field.blur();
    field.value = '';
    field.style.display = 'none';
  },

  binwhirl_text_field_take__deps: ['$BinwhirlTextField'],
  binwhirl_text_field_take: function(buffer, size, enter) {
    HEAP32[enter >> 2] = BinwhirlTextField.enter ? 1 : 0;
    BinwhirlTextField.enter = false;
    if (!BinwhirlTextField.changed || !BinwhirlTextField.element) return 0;
    BinwhirlTextField.changed = false;
    stringToUTF8(BinwhirlTextField.element.value, buffer, size);
    return 1;
  },
});

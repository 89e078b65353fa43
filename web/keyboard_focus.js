// The keyboard between the terminal and the page's controls. Tab and Shift+Tab leave the
// terminal as they leave any part of a page, but at a prompt whose Tab completes names, which the
// program says is shown; F6 leaves it wherever the game is, for the first of the controls.
const LEAVING_KEY = 'F6';

export function setUpKeyboardFocus({terminal}) {
  let tabCompletes = false;
  terminal.attachCustomKeyEventHandler((event) => {
    const plain = !event.ctrlKey && !event.altKey && !event.metaKey;
    if (event.key === LEAVING_KEY && plain && !event.shiftKey) {
      if (event.type === 'keydown') {
        event.preventDefault();  // the browser's own F6 would go to its address bar
        document.getElementById('open-maze-button').focus();
      }
      return false;
    }
    // Left to the browser, which moves the focus on.
    return !(event.key === 'Tab' && plain && !tabCompletes);
  });
  return {
    // The program's word, through its module.
    tabCompletes: (on) => { tabCompletes = on; },
  };
}

// Links that carry a maze: the page's own address and "#maze=" followed by the maze's share
// code. A link opened brings its maze into the save folder under a free name; a saved maze
// shared gives its link, copied to the clipboard and shown.
import {codeOfFile, fileOfCode} from './maze_codecs.js';

const MARKER = '#maze=';
const LINKED_NAME = 'shared.mz';

// The page's address without a fragment.
function pageAddress() {
  return location.href.split('#')[0];
}

// The code in the address's fragment, or null when it holds none.
function linkedCode() {
  return location.hash.startsWith(MARKER) ? location.hash.slice(MARKER.length) : null;
}

// Once a link's maze is in the folder, or its reason for refusal said, a reload of the page
// neither brings it in again nor says the reason again.
function forgetLink() {
  history.replaceState(history.state, '', pageAddress());
}

// What went wrong with a link, said on the page; an empty text hides it.
function showLinkProblem(text) {
  const problem = document.getElementById('link-problem');
  problem.textContent = text;
  problem.hidden = text === '';
}

// The maze of the link the page was opened with, put into the save folder under a free name
// (shared.mz, shared-2.mz, ...: a maze already there is never replaced). Gives the name it is
// saved under, or null when the address holds no link or a bad one: a bad link's reason is
// shown and nothing is saved. Either way the link leaves the address.
export async function bringInLinkedMaze(store, saveFolder) {
  const code = linkedCode();
  if (code === null) return null;
  let text = code;
  try {
    text = decodeURIComponent(code);  // as some chats pass a link on
  } catch {
    // a stray "%": the decoder names the bad character
  }
  const opened = await fileOfCode(text);
  forgetLink();
  if (opened.reason) {
    showLinkProblem(`The maze in this link could not be opened: ${opened.reason}.`);
    return null;
  }
  showLinkProblem('');
  const path = store.addFile(saveFolder, LINKED_NAME, opened.file);
  return path.slice(saveFolder.length + 1);
}

// The keys that open a saved maze in the Custom Game from the main menu: New Game, then
// Custom Game, then its name at the file prompt.
export function customGameKeys(name) {
  return '\r' + '\x1b[B\r' + name + '\r';
}

// A link opened while the program runs (typed into the address bar, say) brings its maze in
// without taking over the game in progress: the page says how to open it.
export function watchForLinks(store, saveFolder, say) {
  window.addEventListener('hashchange', async () => {
    const name = await bringInLinkedMaze(store, saveFolder);
    if (name !== null) {
      say(`${name} is in your map folder: choose New Game, then Custom Game, and type ${name}.`);
    }
  });
}

// Puts the text on the clipboard; where the browser refuses (no permission, a page not served
// securely), the shown field's selection is copied instead. Gives whether it was copied.
async function copyText(text, field) {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    field.focus();
    field.select();
    try {
      return document.execCommand('copy');
    } catch {
      return false;
    }
  }
}

// Shows the link to a saved maze's bytes, selected, and copies it; says why when the file is
// no maze that a link can carry.
export async function shareMaze(name, bytes, say) {
  const panel = document.getElementById('share-panel');
  const field = document.getElementById('share-link');
  const said = document.getElementById('share-said');
  const made = await codeOfFile(bytes);
  if (made.reason) {
    panel.hidden = true;
    say(`${name} cannot be shared: ${made.reason}.`);
    return;
  }
  field.value = pageAddress() + MARKER + made.code;
  panel.hidden = false;
  const copied = await copyText(field.value, field);
  said.textContent = copied ? `Link to ${name}, copied:` : `Link to ${name} (select it and copy):`;
  field.focus();
  field.select();
  say('');
}

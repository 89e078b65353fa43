// The page as axe-core checks it, with every rule it runs by default, in the state the page is in
// at the moment: the tests ask at each state they reach, and expect nothing in any. What axe
// cannot decide counts too (an aria-label on an element without a role, a button named in words
// that shows a glyph come out so, and are faults all the same), but for two contrasts that have
// no ratio: of glyphs that are no text (the lines of the screens' frames), and of the terminal's
// rows for screen readers, transparent over its drawing, which is what is seen.
import {readFileSync} from 'node:fs';
import {createRequire} from 'node:module';

const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// One line for each rule broken or left undecided: the rule, its impact and the elements.
export async function accessibilityFaults(page) {
  if (!await page.evaluate(() => Boolean(window.axe))) await page.addScriptTag({content: AXE});
  return page.evaluate(async () => {
    const {violations, incomplete} = await window.axe.run(document);
    const noRatio = (result, node) => result.id === 'color-contrast' && node.any.some(({data}) =>
      data?.messageKey === 'nonBmp' ||
      (data?.messageKey === 'imgNode' && document.querySelector(node.target[0])?.closest('.xterm-accessibility')));
    const undecided = incomplete.map((result) => ({...result, nodes: result.nodes.filter((node) => !noRatio(result, node))}));
    const lines = (results, said) => results.filter((result) => result.nodes.length > 0).map((result) =>
      `${result.id} (${result.impact}${said}): ${result.nodes.map((node) => node.target.join(' ')).join(', ')}`);
    return [...lines(violations, ''), ...lines(undecided, ', undecided')];
  });
}

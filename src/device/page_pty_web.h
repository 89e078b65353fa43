// The page's pty as the script library around the program gives it (web/terminal_device.js).
#pragma once

// Only the browser's side of the terminal calls these; all run on the page's one thread.
extern "C" {
// Waits for typed bytes (timeoutMs < 0: without limit): how many were copied (at least 1),
// 0 when none came in time, -1 once the page has hung up. The program's stack is unwound
// while it waits, so the page goes on.
int torvin_pty_read(unsigned char* buffer, int capacity, int timeoutMs);
// Output, shown when the program next waits for input, so that one frame is one paint.
void torvin_pty_write(const unsigned char* bytes, int length);
int torvin_pty_columns(void);
int torvin_pty_rows(void);
// Keys one at a time without echo (1), or the line mode the pty started in (0).
void torvin_pty_set_raw(int on);
// 1 once the page has hung up (the tab is closing), else 0.
int torvin_pty_hung_up(void);
// While a prompt that completes names is shown (1), Tab is the program's; the rest of the time
// (0) it moves the page's focus out of the terminal.
void torvin_pty_tab_completes(int on);
}

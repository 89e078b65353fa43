// Entry point: shows the main menu until the user chooses Exit.
int main() { return 0; }

// Nothing of the program: linked with the in-memory file system forced in, it gives the tests
// of the page's storage in Node.js the file system the program runs on.

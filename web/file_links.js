// Hard links, which the browser's in-memory file system does not have: a link is made as a copy.
// That is enough for the program, which links a finished file under a free name (a link, unlike
// a rename, refuses a name that is taken) and then removes the first name.
mergeInto(LibraryManager.library, {
  __syscall_linkat__deps: ['$FS', '$SYSCALLS'],
  __syscall_linkat: function(olddirfd, oldpath, newdirfd, newpath, flags) {
    try {
      const from = SYSCALLS.calculateAt(olddirfd, SYSCALLS.getStr(oldpath));
      const to = SYSCALLS.calculateAt(newdirfd, SYSCALLS.getStr(newpath));
      const node = FS.lookupPath(from).node;
      if (FS.isDir(node.mode)) return -{{{ cDefine('EPERM') }}};
      FS.writeFile(to, FS.readFile(from), {flags: 'wx'});  // fails on a name that is taken
      FS.chmod(to, node.mode);
      return 0;
    } catch (e) {
      if (typeof FS == 'undefined' || !(e instanceof FS.ErrnoError)) throw e;
      return -e.errno;
    }
  },
});

// The store's files in IndexedDB: one object store of files by path. Before the game starts the
// page reads every kept file, and the module's preRun writes them into its memory file system;
// after every committed change the game hands over the store's files (keep), which go into
// IndexedDB in one transaction, kept whole or not at all and applied in the order made.
"use strict";

class DownspireStorage {
  static DB = "downspire";
  static FILES = "files";

  constructor() {
    this.db = null;
    this.files = new Map();
    this.why = "";
    this.pending = 0;  // transactions handed over and not yet complete
    this.completed = 0;
  }

  // Resolves once the kept files are read, or storage is known to be refused (why says so).
  async open() {
    try {
      if (!self.indexedDB) throw new Error("this browser has no IndexedDB");
      this.db = await new Promise((resolve, reject) => {
        const request = indexedDB.open(DownspireStorage.DB, 1);
        request.onupgradeneeded = () => request.result.createObjectStore(DownspireStorage.FILES);
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
        request.onblocked = () => reject(new Error("the storage is held by an older page"));
      });
      await new Promise((resolve, reject) => {
        const tx = this.db.transaction(DownspireStorage.FILES, "readonly");
        const request = tx.objectStore(DownspireStorage.FILES).openCursor();
        request.onsuccess = () => {
          const cursor = request.result;
          if (!cursor) return;
          this.files.set(cursor.key, cursor.value);
          cursor.continue();
        };
        tx.oncomplete = resolve;
        tx.onerror = () => reject(tx.error);
      });
    } catch (error) {
      this.refuse(error);
    }
  }

  refuse(error) {
    if (this.why) return;
    const name = error && error.name && error.name !== "Error" ? error.name + ": " : "";
    this.why = "the browser keeps no data for this page (" + name +
        (error && error.message ? error.message : String(error)) + ")";
    console.warn("downspire: " + this.why);
  }

  refusal() { return this.why; }

  // Writes the kept files into the module's file system (from its preRun).
  restore(FS) {
    for (const [path, bytes] of this.files) {
      FS.mkdirTree(path.substring(0, path.lastIndexOf("/")) || "/");
      FS.writeFile(path, bytes);
    }
  }

  // The files as they are now, in one transaction; a file that is gone is deleted from it.
  keep(FS, paths) {
    if (this.why || !this.db) return false;
    let tx;
    try {
      tx = this.db.transaction(DownspireStorage.FILES, "readwrite", {durability: "strict"});
      const files = tx.objectStore(DownspireStorage.FILES);
      for (const path of paths) {
        if (FS.analyzePath(path).exists) {
          files.put(FS.readFile(path), path);
        } else {
          files.delete(path);
        }
      }
    } catch (error) {
      this.refuse(error);
      return false;
    }
    this.pending++;
    tx.oncomplete = () => {
      this.pending--;
      this.completed++;
    };
    tx.onabort = () => {
      this.pending--;
      this.refuse(tx.error || new Error("a write was refused"));
    };
    return true;
  }

  // Resolves when every transaction handed over so far is complete (for the test's figures).
  settled() {
    return new Promise((resolve) => {
      const check = () => (this.pending === 0 ? resolve(this.completed) : setTimeout(check, 5));
      check();
    });
  }
}

//# allFunctionsCalledOnLoad
// A snapshot carried by the page's link, after "#" so that it never reaches
// a server: the file's name and bytes, packed, compressed by the browser
// (deflate) and written in base64url, with the file's size and CRC-32 to
// check what a link brings back. Packing keeps every byte: only the lines a
// saved snapshot is made of ("0x%08x 0x%08x") are written as numbers, the
// rest as it is, so the file comes back exactly as it was opened.
"use strict";

(function (Planner) {
  const KEY = "snapshot";
  const FORM = "1";           // the packing's form, first in the link's part
  const PART_LIMIT = 65536;   // characters of the link's part
  const LITERAL = 0, LINES_LF = 1, LINES_CRLF = 2;

  // Why a link's part does not open.
  class LinkPartError extends Error {
    constructor(reason) {
      super(reason);
      this.reason = reason;   // "damaged", "large" or "form"
    }
  }

  let crcTable = null;
  function crc32(bytes) {
    if (!crcTable) {
      crcTable = new Uint32Array(256);
      for (let n = 0; n < 256; n++) {
        let c = n;
        for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
        crcTable[n] = c >>> 0;
      }
    }
    let crc = 0xffffffff;
    for (const byte of bytes) crc = crcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
    return (crc ^ 0xffffffff) >>> 0;
  }

  class Writer {
    constructor() { this.bytes = []; }
    byte(b) { this.bytes.push(b); }
    varint(n) {
      for (; n >= 0x80; n = Math.floor(n / 0x80)) this.bytes.push((n % 0x80) | 0x80);
      this.bytes.push(n);
    }
    run(bytes) { for (const b of bytes) this.bytes.push(b); }
  }

  // Reads what a Writer wrote; anything short or out of shape is damage.
  class Reader {
    constructor(bytes) { this.bytes = bytes; this.at = 0; }
    done() { return this.at >= this.bytes.length; }
    byte() {
      if (this.done()) throw new LinkPartError("damaged");
      return this.bytes[this.at++];
    }
    varint() {
      let n = 0;
      for (let scale = 1; ; scale *= 0x80) {
        if (scale > 2 ** 35) throw new LinkPartError("damaged");
        const b = this.byte();
        n += (b & 0x7f) * scale;
        if (b < 0x80) return n;
      }
    }
    run(length) {
      if (length > this.bytes.length - this.at) throw new LinkPartError("damaged");
      return this.bytes.subarray(this.at, (this.at += length));
    }
  }

  const HEX = "0123456789abcdef";
  function hexAt(bytes, at) {
    let value = 0;
    for (let i = 0; i < 8; i++) {
      const digit = HEX.indexOf(String.fromCharCode(bytes[at + i]));
      if (digit < 0 || at + i >= bytes.length) return -1;
      value = value * 16 + digit;
    }
    return value;
  }

  // A line "0x%08x 0x%08x" at a line's start, as its two numbers and its end
  // (LINES_LF or LINES_CRLF); null for any other line.
  function numberLineAt(bytes, at) {
    const is = (offset, text) => [...text].every((c, i) => bytes[at + offset + i] === c.charCodeAt(0));
    if (!is(0, "0x") || !is(10, " 0x")) return null;
    const address = hexAt(bytes, at + 2), value = hexAt(bytes, at + 13);
    if (address < 0 || value < 0) return null;
    const end = is(21, "\n") ? LINES_LF : is(21, "\r\n") ? LINES_CRLF : 0;
    return end ? { address, value, end, length: end === LINES_LF ? 22 : 23 } : null;
  }

  function lineEnd(bytes, at) {
    const newline = bytes.indexOf(10, at);
    return newline < 0 ? bytes.length : newline + 1;
  }

  // Name, size, CRC-32, then runs: literal bytes, or lines of numbers each
  // written as its address's step from the line before and its value.
  function pack(name, bytes) {
    const out = new Writer();
    const nameBytes = new TextEncoder().encode(name);
    out.varint(nameBytes.length);
    out.run(nameBytes);
    out.varint(bytes.length);
    out.varint(crc32(bytes));
    let literalFrom = 0, at = 0, previous = 0;
    while (at < bytes.length) {
      let line = numberLineAt(bytes, at);
      if (!line) {
        at = lineEnd(bytes, at);
        continue;
      }
      if (at > literalFrom) {
        out.byte(LITERAL);
        out.varint(at - literalFrom);
        out.run(bytes.subarray(literalFrom, at));
      }
      const lines = [];
      for (const end = line.end; line && line.end === end; line = numberLineAt(bytes, at)) {
        lines.push(line);
        at += line.length;
      }
      out.byte(lines[0].end);
      out.varint(lines.length);
      for (const { address, value } of lines) {
        out.varint((address - previous + 2 ** 32) % 2 ** 32);
        out.varint(value);
        previous = address;
      }
      literalFrom = at;
    }
    if (at > literalFrom) {
      out.byte(LITERAL);
      out.varint(at - literalFrom);
      out.run(bytes.subarray(literalFrom, at));
    }
    return Uint8Array.from(out.bytes);
  }

  // The file back from its packing, never larger than the limit.
  function unpack(packed, limit) {
    const input = new Reader(packed);
    const name = new TextDecoder("utf-8", { fatal: false }).decode(input.run(input.varint()));
    const size = input.varint();
    const crc = input.varint();
    if (size > limit) throw new LinkPartError("large");
    const bytes = new Uint8Array(size);
    let at = 0, previous = 0;
    const put = (run) => {
      if (run.length > size - at) throw new LinkPartError("damaged");
      bytes.set(run, at);
      at += run.length;
    };
    const hex = (n) => n.toString(16).padStart(8, "0");
    while (!input.done()) {
      const kind = input.byte();
      const count = input.varint();
      if (kind === LITERAL) {
        put(input.run(count));
        continue;
      }
      if (kind !== LINES_LF && kind !== LINES_CRLF) throw new LinkPartError("damaged");
      const end = kind === LINES_LF ? "\n" : "\r\n";
      for (let i = 0; i < count; i++) {
        const address = (previous + input.varint()) % 2 ** 32;
        const value = input.varint();
        if (value >= 2 ** 32) throw new LinkPartError("damaged");
        put(new TextEncoder().encode("0x" + hex(address) + " 0x" + hex(value) + end));
        previous = address;
      }
    }
    if (at !== size || crc32(bytes) !== crc) throw new LinkPartError("damaged");
    return { name, bytes };
  }

  // Every byte a stream gives, stopping with "large" past the limit.
  async function readAll(stream, limit) {
    const reader = stream.getReader();
    const chunks = [];
    let total = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      total += value.length;
      if (total > limit) {
        reader.cancel().catch(() => {});
        throw new LinkPartError("large");
      }
      chunks.push(value);
    }
    const bytes = new Uint8Array(total);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return bytes;
  }

  function base64url(bytes) {
    let text = "";
    for (let at = 0; at < bytes.length; at += 0x8000)
      text += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
    return btoa(text).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
  }

  function fromBase64url(text) {
    if (!/^[A-Za-z0-9_-]*$/.test(text)) throw new LinkPartError("damaged");
    let binary;
    try {
      binary = atob(text.replace(/-/g, "+").replace(/_/g, "/"));
    } catch (error) {
      throw new LinkPartError("damaged");
    }
    return Uint8Array.from(binary, (c) => c.charCodeAt(0));
  }

  // The link's part for a file ("snapshot=" and what follows), or null when
  // the browser cannot compress or the part would be longer than a link may
  // carry.
  async function linkPartOf(name, bytes) {
    if (typeof CompressionStream !== "function") return null;
    const packed = new Blob([pack(name, bytes)]).stream().pipeThrough(new CompressionStream("deflate-raw"));
    const part = KEY + "=" + FORM + "." + base64url(await readAll(packed, Infinity));
    return part.length - KEY.length - 1 <= PART_LIMIT ? part : null;
  }

  // The snapshot part of a link's fragment ("#a=b&snapshot=..."), or null
  // when it has none.
  function linkPartIn(hash) {
    for (const part of hash.replace(/^#/, "").split("&"))
      if (part.startsWith(KEY + "=")) return part.slice(KEY.length + 1);
    return null;
  }

  // The file a link's part carries, no larger than the limit; throws a
  // LinkPartError saying why it does not open.
  async function fileOf(value, limit) {
    if (value.length > PART_LIMIT) throw new LinkPartError("large");
    const dot = value.indexOf(".");
    if (dot < 0 || value.slice(0, dot) !== FORM) throw new LinkPartError(dot < 0 ? "damaged" : "form");
    if (typeof DecompressionStream !== "function") throw new LinkPartError("form");
    const compressed = fromBase64url(value.slice(dot + 1));
    // A packing is never much longer than its file.
    const stream = new Blob([compressed]).stream().pipeThrough(new DecompressionStream("deflate-raw"));
    let packed;
    try {
      packed = await readAll(stream, limit + 65536);
    } catch (error) {
      throw error instanceof LinkPartError ? error : new LinkPartError("damaged");
    }
    return unpack(packed, limit);
  }

  Planner.snapshotLink = { KEY, linkPartOf, linkPartIn, fileOf, LinkPartError };
})(window.Planner);

#!/usr/bin/env python3
"""Reads one stored save of the game with nothing but Python's own modules, as any outside tool
could: the stored object's frame, then zlib, then XML. Prints a few figures of the game."""
import struct
import sys
import xml.etree.ElementTree as ET
import zlib


def properties(blob):
    # "T2SO", format 1, a count, then each name and value with a 32-bit length; a CRC-32 last.
    if blob[:4] != b"T2SO" or blob[4] != 1:
        raise ValueError("not a stored object")
    body, crc = blob[:-4], struct.unpack("<I", blob[-4:])[0]
    if zlib.crc32(body) != crc:
        raise ValueError("damaged stored object")
    count, pos, out = struct.unpack_from("<I", blob, 5)[0], 9, {}
    for _ in range(count):
        n = struct.unpack_from("<I", blob, pos)[0]
        name = blob[pos + 4:pos + 4 + n].decode()
        pos += 4 + n
        n = struct.unpack_from("<I", blob, pos)[0]
        out[name] = blob[pos + 4:pos + 4 + n]
        pos += 4 + n
    return out


def main(path):
    with open(path, "rb") as f:
        data = ET.fromstring(zlib.decompress(properties(f.read())["xml"]).decode("utf-8"))
    fort = data.find("fort")
    print("city", fort.findtext("cityName"))
    print("day", fort.findtext("day"))
    print("squares", len(data.find("squares")))
    print("pellins", len(data.find("pellins")))
    print("slot", data.find("synopsis").findtext("saveSlot"))


if __name__ == "__main__":
    main(sys.argv[1])

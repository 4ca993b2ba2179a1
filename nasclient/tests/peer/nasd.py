#!/usr/bin/env python3
"""A small stateful NAS management daemon for trying and testing the NAS client library.

It answers the broker path over HTTPS with Basic authentication, keeps users, groups, volumes,
shares, snapshots and use lists in memory, and writes every request it receives, byte for byte, into
its spool folder (NNNN.body and NNNN.head). A file "fault" in the spool folder, when present, is used
once instead of the next answer: its first line is the HTTP status, the rest the body sent as it is.
A first line "STATUS LENGTH" sends the body over and over until LENGTH bytes have gone, a long reply
that the daemon never holds whole.

    nasd.py --spool DIR --cert leaf.pem --key leaf.key --address 127.0.0.1 [--port 443]
"""
import argparse
import base64
import http.server
import os
import ssl
import sys
import threading
import xml.etree.ElementTree as ET

XS = "http://www.halvio.com/protocol/transaction/HXMSchema-0.9"
NS = "urn:mardeck:nas:halviod"


def q(tag):
    return "{%s}%s" % (XS, tag)


def n(tag):
    return "{%s}%s" % (NS, tag)


def esc(text):
    return (text or "").replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


class Refusal(Exception):
    def __init__(self, code, cause):
        super().__init__(cause)
        self.code, self.cause = code, cause


SHARE_EXISTS = 1013010001
NOT_FOUND = 1013010002


class Nas:
    """What the NAS holds; one lock serialises the transactions."""

    def __init__(self):
        self.lock = threading.Lock()
        self.users = [("admin", "administrators", "1000")]
        self.groups = {"administrators"}
        self.volumes = {"vol1": {"Health": "ONLINE", "Size": "100G"}}
        self.shares = {}
        self.snapshots = []
        self.use_lists = {}
        self.jobs = [{"id": "7", "name": "nightly", "encryptkey": "s3cret-key"},
                     {"id": "8", "name": "weekly", "scope": "all"}]

    def share(self, resource):
        if resource not in self.shares:
            raise Refusal(NOT_FOUND, "no share " + resource)
        return self.shares[resource]

    def run(self, op, kind, element):
        tag = op.tag.split("}")[1]
        rtype = op.get("resource-type")
        rid = op.get("resource-id")
        handler = getattr(self, "%s_%s" % (tag, rtype), None)
        if handler is None:
            raise Refusal(1, "unknown operation %s %s" % (tag, rtype))
        return handler(op, rid)

    def add_Group(self, op, rid):
        self.groups.add(op.find(".//" + n("Group_Name")).text or "")
        return "<xs:add-s/>"

    def custom_Group(self, op, rid):
        if rid not in self.groups:
            raise Refusal(NOT_FOUND, "no group " + rid)
        return "<xs:custom-s/>"

    def add_User(self, op, rid):
        user = op.find(".//" + n("User"))
        name = user.find(n("User_Name")).text or ""
        group = user.find(n("Group_Name")).text or ""
        self.users.append((name, group, str(1000 + len(self.users))))
        return "<xs:add-s/>"

    def delete_User(self, op, rid):
        name = op.find(n("User_Name")).text or ""
        kept = [u for u in self.users if u[0] != name]
        if len(kept) == len(self.users):
            raise Refusal(NOT_FOUND, "no user " + name)
        self.users = kept
        return "<xs:delete-s/>"

    def query_User_Collection(self, op, rid):
        page = op.find(".//" + q("page"))
        start, count = int(page.get("start-index")), int(page.get("count"))
        items = "".join("<User><User_Name>%s</User_Name><Group_Name>%s</Group_Name><User_Id>%s</User_Id></User>"
                        % (esc(a), esc(b), esc(c)) for a, b, c in self.users[start:start + count])
        return "<xs:query-s><User_Collection>%s</User_Collection></xs:query-s>" % items

    def get_Volume_Collection(self, op, rid):
        items = "".join("<Volume><Property_List><Volume_Name>%s</Volume_Name><Health>%s</Health><Size>%s</Size>"
                        "</Property_List><vdev_list><RAID LEVEL=\"raidz1\"><Disk VID=\"d0\" Status=\"ONLINE\" "
                        "Read=\"0\" Write=\"0\" Checksum=\"0\"/><Disk VID=\"d1\" Status=\"ONLINE\" Read=\"0\" "
                        "Write=\"0\" Checksum=\"0\"/></RAID></vdev_list></Volume>"
                        % (esc(name), esc(v["Health"]), esc(v["Size"])) for name, v in self.volumes.items())
        return "<xs:get-s><Volume_Collection>%s</Volume_Collection></xs:get-s>" % items

    def command_Volume(self, op, rid):
        self.volumes.setdefault(rid, {"Health": "ONLINE", "Size": "1T"})
        return "<xs:command-s/>"

    def add_Share(self, op, rid):
        props = op.find(".//" + n("Share") + "/" + n("Property_List"))
        volume, name = props.find(n("Volume_Id")).text, props.find(n("Share_Name")).text
        key = "%s/%s" % (volume, name)
        if volume not in self.volumes:
            raise Refusal(NOT_FOUND, "no volume " + volume)
        if key in self.shares:
            raise Refusal(SHARE_EXISTS, "share exists")
        self.shares[key] = {"Compression": "off", "Dedup": "off", "VisibleSnapshot": "0",
                            "VisibleSnapFolder": "", "manual": 0}
        return "<xs:add-s/>"

    def delete_Share(self, op, rid):
        self.share(rid)
        del self.shares[rid]
        return "<xs:delete-s/>"

    def get_Share(self, op, rid):
        s = self.share(rid)
        volume, name = rid.split("/", 1)
        attrs = "".join("<%s>%s</%s>" % (k, esc(s[k]), k)
                        for k in ("Compression", "Dedup", "VisibleSnapshot", "VisibleSnapFolder"))
        return ("<xs:get-s><Share><Property_List><Volume_Id>%s</Volume_Id><Share_Name>%s</Share_Name>%s"
                "<NrManualSnapshots>%d</NrManualSnapshots><NrContinuousSnapshots>0</NrContinuousSnapshots>"
                "</Property_List></Share></xs:get-s>" % (esc(volume), esc(name), attrs, s["manual"]))

    def set_Share_Collection(self, op, rid):
        share = op.find(".//" + n("Share"))
        key = share.get("resource-id")
        s = self.share(key)
        props = share.find(n("Property_List"))
        for k in ("Compression", "Dedup", "VisibleSnapshot", "VisibleSnapFolder"):
            e = props.find(n(k))
            if e is not None:
                s[k] = e.text or ""
        new_name = props.find(n("Share_Name")).text
        volume = key.split("/", 1)[0]
        new_key = "%s/%s" % (volume, new_name)
        if new_key != key:
            self.shares[new_key] = self.shares.pop(key)
        return "<xs:set-s/>"

    def command_Share(self, op, rid):
        self.share(rid)
        name = op.find(q("command_name")).text
        if name == "UpdateUseList":
            use = op.find(".//" + n("Use_List"))
            self.use_lists.setdefault(rid, {})[use.get("app_name")] = use.get("app_data")
        return "<xs:command-s/>"

    def add_Snapshot(self, op, rid):
        s = self.share(rid)
        snap = op.find(n("Snapshot"))
        fields = [snap.find(n(k)).text or "" for k in ("Volume_Name", "Share_Name", "Snapshot_Name",
                                                       "Snapshot_Type")]
        self.snapshots.append(fields + ["2026-12-21T04:05:09"])
        s["manual"] += 1
        return "<xs:add-s/>"

    def delete_Snapshot(self, op, rid):
        s = self.share(rid)
        snap = op.find(n("Snapshot"))
        name = snap.find(n("Snapshot_Name")).text
        kept = [x for x in self.snapshots if not (x[0] + "/" + x[1] == rid and x[2] == name)]
        if len(kept) == len(self.snapshots):
            raise Refusal(NOT_FOUND, "no snapshot " + name)
        self.snapshots = kept
        s["manual"] -= 1
        return "<xs:delete-s/>"

    def query_Snapshot(self, op, rid):
        page = op.find(".//" + q("page"))
        start, count = int(page.get("start-index")), int(page.get("count"))
        equal = {e.get("property"): e.get("value") for e in op.iter(q("equal"))}
        found = [x for x in self.snapshots if x[0] == equal.get("Volume_Name") and x[1] == equal.get("Share_Name")
                 and x[3] == equal.get("Snapshot_Type")]
        items = "".join("<Snapshot><Volume_Name>%s</Volume_Name><Share_Name>%s</Share_Name><Snapshot_Name>%s"
                        "</Snapshot_Name><Snapshot_Type>%s</Snapshot_Type><Snapshot_CreatedOn>%s"
                        "</Snapshot_CreatedOn></Snapshot>" % tuple(esc(f) for f in x)
                        for x in found[start:start + count])
        return "<xs:query-s><Snapshot_Collection>%s</Snapshot_Collection></xs:query-s>" % items

    def add_Email(self, op, rid):
        return "<xs:add-s/>"

    def add_Log_Collection(self, op, rid):
        return "<xs:add-s/>"

    def get_SystemInfo(self, op, rid):
        return ("<xs:get-s><SystemInfo><Model>HX-4</Model><Firmware_Name>halviod</Firmware_Name>"
                "<Firmware_Version>4.2.1</Firmware_Version><Hostname>nas-test</Hostname></SystemInfo></xs:get-s>")

    def command_System(self, op, rid):
        jobs = "".join("<Job>%s</Job>" % "".join("<%s>%s</%s>" % (k, esc(v), k) for k, v in j.items())
                       for j in self.jobs)
        return ("<xs:command-s><message method=\"getSourceJobs\"><body>%s</body></message></xs:command-s>" % jobs)

    def answer(self, body):
        try:
            root = ET.fromstring(body)
            transaction = root.find(q("transaction"))
            op = transaction[0]
        except (ET.ParseError, IndexError, TypeError):
            return self.reply("0", '<xs:response status="failure">%s</xs:response>' % self.error(2, "bad request"))
        tid = transaction.get("id")
        with self.lock:
            try:
                result = self.run(op, op.get("resource-type"), op)
                inner = '<xs:response status="success"><xs:result>%s</xs:result></xs:response>' % result
            except Refusal as r:
                inner = '<xs:response status="failure">%s</xs:response>' % self.error(r.code, r.cause)
            except (AttributeError, KeyError, ValueError) as e:
                inner = '<xs:response status="failure">%s</xs:response>' % self.error(3, str(e))
        return self.reply(tid, inner)

    @staticmethod
    def error(code, cause):
        return ("<xs:error><xs:error-code>%d</xs:error-code><xs:error-cause>%s</xs:error-cause>"
                "<xs:error-details/></xs:error>" % (code, esc(cause)))

    @staticmethod
    def reply(tid, inner):
        return ('<?xml version="1.0" encoding="UTF-8"?><xs:hxm xmlns:xs="%s" xmlns="%s"><xs:transaction id="%s">%s'
                "</xs:transaction></xs:hxm>" % (XS, NS, esc(tid), inner)).encode("utf-8")


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def setup(self):
        super().setup()
        with self.server.count_lock:
            self.server.connections += 1
            with open(os.path.join(self.server.spool, "connections"), "w") as f:
                f.write(str(self.server.connections))

    def record(self, body):
        spool = self.server.spool
        with self.server.count_lock:
            self.server.count += 1
            number = self.server.count
        head = "%s %s\n%s" % (self.command, self.path, str(self.headers))
        with open(os.path.join(spool, "%04d.head" % number), "w") as f:
            f.write(head)
        with open(os.path.join(spool, "%04d.body" % number), "wb") as f:
            f.write(body)

    def fault(self):
        path = os.path.join(self.server.spool, "fault")
        with self.server.count_lock:
            if not os.path.exists(path):
                return None
            with open(path, "rb") as f:
                data = f.read()
            os.remove(path)
        first, _, body = data.partition(b"\n")
        status, _, length = first.partition(b" ")
        return int(status), body, int(length or len(body))

    def authorised(self):
        expected = "Basic " + base64.b64encode(("%s:%s" % (self.server.user, self.server.password)).encode()).decode()
        return self.headers.get("Authorization") == expected

    def send(self, status, body, challenge=False, length=None):
        length = len(body) if length is None else length
        self.send_response(status)
        if challenge:
            self.send_header("WWW-Authenticate", 'Basic realm="nas"')
        self.send_header("Content-Type", "text/xml; charset=UTF-8")
        self.send_header("Content-Length", str(length))
        self.end_headers()
        if length == len(body):
            self.wfile.write(body)
            return
        block = body * max(1, (1 << 20) // max(1, len(body)))
        try:
            while length > 0:
                self.wfile.write(block[:length])
                length -= min(length, len(block))
        except (ConnectionError, ssl.SSLError):
            self.close_connection = True  # the client stopped reading

    def do_GET(self):
        self.record(b"")
        fault = self.fault()
        if fault:
            return self.send(fault[0], fault[1], length=fault[2])
        if not self.authorised():
            return self.send(401, b"", challenge=True)
        self.send(200, b"<ok/>")

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        self.record(body)
        if not self.authorised():
            return self.send(401, b"", challenge=True)
        fault = self.fault()
        if fault:
            return self.send(fault[0], fault[1], length=fault[2])
        self.send(200, self.server.nas.answer(body))


def serve(address, port, cert, key, spool, user, password):
    server = http.server.ThreadingHTTPServer((address, port), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    server.spool, server.user, server.password = spool, user, password
    server.nas, server.count, server.count_lock, server.connections = Nas(), 0, threading.Lock(), 0
    return server


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--address", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=443)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--spool", required=True)
    parser.add_argument("--user", default="admin")
    parser.add_argument("--password", default="nas-pass")
    args = parser.parse_args()
    os.makedirs(args.spool, exist_ok=True)
    server = serve(args.address, args.port, args.cert, args.key, args.spool, args.user, args.password)
    print("listening on https://%s:%d/dbbroker" % (args.address, args.port), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())

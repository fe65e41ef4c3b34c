"""The whole service on one machine, for the tests and the load tool: a private cluster in a
temporary directory, the API on a free loopback port, and verifier processes that can be started
and killed one by one."""
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

SERVER = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PYTHON = "/usr/bin/python3"  # Debian's, with Debian's psycopg2


class Service:
    def __init__(self, game, env=None, keep=False):
        self.game = game
        self.dir = tempfile.mkdtemp(prefix="downspire-board-")
        os.chmod(self.dir, 0o755)  # run as root, the cluster belongs to "postgres"
        self.keep = keep
        self.env = dict(os.environ, PYTHONPATH=SERVER, **(env or {}))
        self.verifiers = []
        self.started = 0
        self.api = None
        self.dsn = subprocess.run([os.path.join(SERVER, "cluster.sh"), "start",
                                   os.path.join(self.dir, "pg")], check=True, text=True,
                                  capture_output=True).stdout.strip()
        self.api = subprocess.Popen([PYTHON, "-m", "board.api", "--dsn", self.dsn, "--port", "0"],
                                    env=self.env, stderr=subprocess.PIPE, text=True)
        line = self.api.stderr.readline()
        match = re.search(r"http://[\d.]+:\d+", line)
        if not match:
            self.close()
            raise RuntimeError("the API did not start: " + line)
        self.url = match.group(0)

    def start_verifier(self, game=None):
        self.started += 1
        with open(os.path.join(self.dir, "verifier-%d.log" % self.started), "w") as log:
            process = subprocess.Popen([PYTHON, "-m", "board.verifier", "--dsn", self.dsn,
                                        "--game", game or self.game], env=self.env, stderr=log,
                                       start_new_session=True)
        self.verifiers.append(process)
        return process

    @staticmethod
    def kill(process):
        """SIGKILL to the verifier and the game it runs, as a machine that dies would."""
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait()

    def request(self, method, path, payload=None, raw=None):
        data = raw if raw is not None else (
            json.dumps(payload).encode() if payload is not None else None)
        req = urllib.request.Request(self.url + path, data=data, method=method,
                                     headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(req, timeout=30) as answer:
                body = answer.read().decode()
                status = answer.status
        except urllib.error.HTTPError as error:
            body = error.read().decode()
            status = error.code
        try:
            return status, json.loads(body)
        except ValueError:
            return status, body

    def submit(self, player, name, replay):
        return self.request("POST", "/api/submit", {"player": player, "name": name,
                                                    "replay": replay})

    def sql(self, query, args=()):
        import psycopg2
        with psycopg2.connect(self.dsn) as conn, conn.cursor() as cur:
            cur.execute(query, args)
            rows = cur.fetchall() if cur.description else None
        conn.close()
        return rows

    def wait_settled(self, timeout=120):
        """Waits until no submission is queued or being verified; False on the timeout."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if self.sql("SELECT count(*) FROM submissions WHERE state IN "
                        "('queued', 'verifying')")[0][0] == 0:
                return True
            time.sleep(0.1)
        return False

    def close(self):
        for process in self.verifiers:
            self.kill(process)
        if self.api:
            self.api.kill()
            self.api.wait()
            self.api.stderr.close()
        subprocess.run([os.path.join(SERVER, "cluster.sh"), "stop", os.path.join(self.dir, "pg")],
                       check=False, capture_output=True)
        if not self.keep:
            shutil.rmtree(self.dir, ignore_errors=True)
        else:
            print("board: kept " + self.dir, file=sys.stderr)

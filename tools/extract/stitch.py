#!/usr/bin/env python3
"""Turns GMT dumps into Hydrelle's small geographic extracts (run by extract.sh only).

Shorelines, lakes and borders come out of GMT cut into 1-degree bins: the pieces are joined
end to end, simplified (Douglas-Peucker, tolerance in km) and written as "lon lat" lines in
GMT multisegment style. River courses are found in the WDBII river segments: the segments
form a graph (shared end points, plus short snaps across unsnapped gaps) and each course is
the chain of shortest paths through the via points listed in courses.txt. Pieces of a course
that the data lacks are the hand-made waypoints of courses.txt, marked origin=hand.
"""
import heapq
import math
import sys
from collections import defaultdict

REGION = (-5.6, 10.0, 41.0, 51.7)


def read_gmt(path):
    segs, header, pts = [], None, []
    for line in open(path):
        line = line.strip()
        if not line or line.startswith('#'):
            continue
        if line.startswith('>'):
            if pts:
                segs.append((header, pts))
            header, pts = line[1:].strip(), []
        else:
            lon, lat = line.split()[:2]
            pts.append((float(lon), float(lat)))
    if pts:
        segs.append((header, pts))
    return segs


def km(a, b):
    c = math.cos(math.radians((a[1] + b[1]) / 2))
    return 111.2 * math.hypot((a[0] - b[0]) * c, a[1] - b[1])


def simplify(pts, tol_km):
    """Douglas-Peucker on a local equirectangular plane; keeps both ends."""
    if len(pts) < 3:
        return pts
    c = math.cos(math.radians(sum(p[1] for p in pts) / len(pts)))
    xy = [(p[0] * c * 111.2, p[1] * 111.2) for p in pts]
    keep = [False] * len(pts)
    keep[0] = keep[-1] = True
    stack = [(0, len(pts) - 1)]
    while stack:
        i, j = stack.pop()
        (x1, y1), (x2, y2) = xy[i], xy[j]
        dx, dy = x2 - x1, y2 - y1
        norm = math.hypot(dx, dy)
        best, where = -1.0, -1
        for k in range(i + 1, j):
            x, y = xy[k]
            d = abs(dy * (x - x1) - dx * (y - y1)) / norm if norm > 0 else math.hypot(x - x1, y - y1)
            if d > best:
                best, where = d, k
        if where >= 0 and best > tol_km:
            keep[where] = True
            stack += [(i, where), (where, j)]
    return [p for p, k in zip(pts, keep) if k]


def join(pieces):
    """Joins polylines that share end points (GMT cuts lines at bin edges)."""
    key = lambda p: (round(p[0], 6), round(p[1], 6))
    pieces = [list(p) for p in pieces if len(p) >= 2]
    changed = True
    while changed:
        changed = False
        ends = defaultdict(list)
        for i, p in enumerate(pieces):
            ends[key(p[0])].append(i)
            ends[key(p[-1])].append(i)
        used, out = set(), []
        for i, p in enumerate(pieces):
            if i in used:
                continue
            used.add(i)
            line = p
            grown = True
            while grown:
                grown = False
                for j in ends[key(line[-1])]:
                    if j in used:
                        continue
                    q = pieces[j]
                    if key(q[0]) == key(line[-1]):
                        line = line + q[1:]
                    elif key(q[-1]) == key(line[-1]):
                        line = line + q[::-1][1:]
                    else:
                        continue
                    used.add(j)
                    grown = changed = True
                    break
            out.append(line)
        pieces = out
    return pieces


def fmt(p):
    return '%.4f %.4f' % p


def write(path, title, segs):
    with open(path, 'w') as f:
        f.write('# %s\n' % title)
        for header, pts in segs:
            f.write('> %s\n' % header)
            for p in pts:
                f.write(fmt(p) + '\n')


def in_region(pts, margin=0.0):
    lo, hi, la, ha = REGION
    return any(lo - margin <= p[0] <= hi + margin and la - margin <= p[1] <= ha + margin for p in pts)


def lines(src, dst, title, tol, closed_only=False, min_points=2):
    segs = join([pts for _, pts in read_gmt(src)])
    out = []
    for pts in sorted(segs, key=lambda s: (-len(s), s[0])):
        closed = km(pts[0], pts[-1]) < 1e-3
        if closed_only and not closed:
            continue
        s = simplify(pts, tol)
        if len(s) >= min_points:
            out.append(('%s %d' % ('polygon' if closed else 'line', len(out) + 1), s))
    write(dst, title, out)


def country(src, dst, code, tol):
    out = []
    for _, pts in read_gmt(src):
        if in_region(pts):
            s = simplify(pts, tol)
            if len(s) >= 4:
                out.append(('%s polygon %d' % (code, len(out) + 1), s))
    write(dst, 'DCW country polygons of %s, simplified to %.1f km' % (code, tol), out)


# ---- rivers ----

LEVEL_WEIGHT = {8: 6.0, 9: 6.0, 10: 6.0, 5: 1.5, 6: 1.5, 7: 1.5}


class Network:
    def __init__(self, path, snap_km=0.4):
        self.pos = []
        self.index = {}
        self.adj = defaultdict(list)
        ends = []
        for header, pts in read_gmt(path):
            level = int(header.split()[-1])
            w = LEVEL_WEIGHT.get(level, 1.0)
            ids = [self.node(p) for p in pts]
            for a, b in zip(ids, ids[1:]):
                if a != b:
                    d = km(self.pos[a], self.pos[b]) * w
                    self.adj[a].append((b, d))
                    self.adj[b].append((a, d))
            ends += [ids[0], ids[-1]]
        # Snap segment ends to nearby vertices of other segments (unsnapped joins).
        grid = self.grid(0.01)
        for e in set(ends):
            for n in self.near(grid, self.pos[e], 0.01):
                d = km(self.pos[e], self.pos[n])
                if n != e and d < snap_km and all(m != n for m, _ in self.adj[e]):
                    self.adj[e].append((n, d))
                    self.adj[n].append((e, d))

    def node(self, p):
        k = (round(p[0], 6), round(p[1], 6))
        if k not in self.index:
            self.index[k] = len(self.pos)
            self.pos.append(p)
        return self.index[k]

    def grid(self, cell):
        g = defaultdict(list)
        for i, p in enumerate(self.pos):
            g[(int(math.floor(p[0] / cell)), int(math.floor(p[1] / cell)))].append(i)
        return g

    def near(self, g, p, cell):
        cx, cy = int(math.floor(p[0] / cell)), int(math.floor(p[1] / cell))
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                yield from g.get((cx + dx, cy + dy), ())

    def nearest(self, p):
        best = min(range(len(self.pos)), key=lambda i: km(p, self.pos[i]))
        return best, km(p, self.pos[best])

    def reach(self, a):
        seen, todo = {a}, [a]
        while todo:
            n = todo.pop()
            for m, _ in self.adj[n]:
                if m not in seen:
                    seen.add(m)
                    todo.append(m)
        return seen

    def bridge(self, a, b):
        """Closest pair of vertices between the pieces of network that hold a and b."""
        mid = ((self.pos[a][0] + self.pos[b][0]) / 2, (self.pos[a][1] + self.pos[b][1]) / 2)
        radius = km(self.pos[a], self.pos[b]) / 2 + 5.0
        close = lambda n: km(self.pos[n], mid) < radius
        ra = [n for n in self.reach(a) if close(n)]
        rb = [n for n in self.reach(b) if close(n)]
        best = (math.inf, None, None)
        for u in ra:
            for w in rb:
                d = km(self.pos[u], self.pos[w])
                if d < best[0]:
                    best = (d, u, w)
        return best

    def path(self, a, b):
        dist, prev = {a: 0.0}, {}
        heap = [(0.0, a)]
        while heap:
            d, n = heapq.heappop(heap)
            if n == b:
                break
            if d > dist[n]:
                continue
            for m, w in self.adj[n]:
                nd = d + w
                if nd < dist.get(m, math.inf):
                    dist[m], prev[m] = nd, n
                    heapq.heappush(heap, (nd, m))
        if b not in dist:
            return None
        out = [b]
        while out[-1] != a:
            out.append(prev[out[-1]])
        return out[::-1]


def drop_loops(nodes):
    """A via snapped onto a tributary makes the path go up and back: cut such loops."""
    out, seen = [], {}
    for n in nodes:
        if n in seen:
            cut = seen[n]
            for m in out[cut + 1:]:
                del seen[m]
            out = out[:cut + 1]
        else:
            seen[n] = len(out)
            out.append(n)
    return out


def parse_point(s):
    lon, lat = s.split(',')
    return float(lon), float(lat)


def rivers(src, courses, dst, tol, report):
    net = Network(src)
    out = []
    for line in open(courses):
        line = line.split('#', 1)
        note = line[1].strip() if len(line) > 1 else ''
        words = line[0].split()
        if not words:
            continue
        stem, origin, vias = words[0], words[1], [parse_point(w) for w in words[2:]]
        if origin == 'hand':
            pts = vias
            report.write('%-10s hand %5.1f km  %s\n' % (stem, sum(km(a, b) for a, b in zip(pts, pts[1:])), note))
        else:
            snapped = []
            for v in vias:
                n, d = net.nearest(v)
                if d > 3.0:
                    report.write('%-10s via %s dropped: %.1f km from any river segment\n' % (stem, v, d))
                    continue
                snapped.append(n)
            nodes = [snapped[0]]
            for a, b in zip(snapped, snapped[1:]):
                p = net.path(a, b)
                if p is None:
                    d, u, w = net.bridge(a, b)
                    if u is None:
                        sys.exit('%s: no path from %s to %s' % (stem, net.pos[a], net.pos[b]))
                    report.write('%-10s gap bridged by a straight line of %.1f km at %s\n' % (stem, d, fmt(net.pos[u])))
                    p = net.path(a, u) + net.path(w, b)
                nodes += p[1:]
            nodes = drop_loops(nodes)
            pts = [net.pos[n] for n in nodes]
            length = sum(km(a, b) for a, b in zip(pts, pts[1:]))
            direct = sum(km(a, b) for a, b in zip(vias, vias[1:]))
            report.write('%-10s data %5.1f km (vias chained straight: %5.1f km)  %s\n' % (stem, length, direct, note))
        s = simplify(pts, tol)
        out.append(('%s origin=%s%s' % (stem, 'WDBII' if origin == 'data' else 'hand', (' note=' + note.replace(' ', '_')) if note else ''), s))
    write(dst, 'River courses, source to mouth, one or more pieces per river in order; origin=hand marks hand-made waypoints', out)


if __name__ == '__main__':
    cmd = sys.argv[1]
    if cmd == 'lines':
        lines(sys.argv[2], sys.argv[3], sys.argv[4], float(sys.argv[5]), sys.argv[6:] == ['closed'])
    elif cmd == 'country':
        country(sys.argv[2], sys.argv[3], sys.argv[4], float(sys.argv[5]))
    elif cmd == 'rivers':
        rivers(sys.argv[2], sys.argv[3], sys.argv[4], float(sys.argv[5]), sys.stderr)

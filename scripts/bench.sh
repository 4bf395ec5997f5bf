#!/usr/bin/env bash
# Builds the benchmarks (Release, into build-perf/ or $BUILD_DIR), runs every one of them and
# prints the table of figures with their goals, as docs/performance.md shows it.
#   bash scripts/bench.sh            everything (the window runs take a few minutes)
#   QUICK=1 bash scripts/bench.sh    shorter runs, no window memory run nor window passes run
# The raw results stay in $BUILD_DIR/bench-results/ (Google Benchmark JSON and text).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
command -v python3 >/dev/null || { echo "bench.sh needs python3 for the table" >&2; exit 1; }

dir=${BUILD_DIR:-build-perf}
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
cmake -S . -B "$dir" "${gen[@]}" -DCMAKE_BUILD_TYPE=Release -DBLOOMPOT_BENCH=ON >/dev/null
cmake --build "$dir" -j "$(nproc)" >/dev/null
dir=$(cd "$dir" && pwd)
out="$dir/bench-results"
mkdir -p "$out"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy

min=()
[ -n "${QUICK:-}" ] && min=(--benchmark_min_time=0.1)
run() {  # run NAME [args…]: Google Benchmark JSON into $out/NAME.json
  local name=$1
  shift
  echo "running $name" >&2
  "$dir/bench_$name" --benchmark_format=json --benchmark_out="$out/$name.json" "$@" >/dev/null
}
run frame_bench "${min[@]}"
run render_bench "${min[@]}"
run startup_bench
(cd "$dir" && run store_bench)
run alloc_bench

echo "running memory_run" >&2
"$dir/bench_memory_run" battle >"$out/memory_battle.txt"
if [ -z "${QUICK:-}" ]; then
  "$dir/bench_memory_run" window 1080x1920 >"$out/memory_window_1080.txt"
  "$dir/bench_memory_run" window 540x960 >"$out/memory_window_540.txt"
  echo "running window_passes" >&2
  "$dir/bench_window_passes" 1080x1920 >"$out/passes_1080.txt"
  "$dir/bench_window_passes" 540x960 >"$out/passes_540.txt"
fi

# The real window under Xvfb: CPU over 10 s on the menu, once the opening has played out.
rm -f "$out/window_cpu.txt"
if command -v xvfb-run >/dev/null; then
  echo "running the window under Xvfb" >&2
  store=$(mktemp -d)
  cat >"$store/measure.sh" <<EOF
#!/usr/bin/env bash
SDL_VIDEODRIVER=x11 "$dir/bloompot" --store "$store/progress.db" >/dev/null 2>&1 &
pid=\$!
sleep 14
t0=\$(awk '{print \$14+\$15}' /proc/\$pid/stat)
sleep 10
t1=\$(awk '{print \$14+\$15}' /proc/\$pid/stat)
echo "cpu_percent=\$(( (t1 - t0) * 100 / \$(getconf CLK_TCK) / 10 ))"
kill \$pid
wait \$pid 2>/dev/null || true
EOF
  xvfb-run -a -s '-screen 0 1080x1920x24' bash "$store/measure.sh" >"$out/window_cpu.txt" || true
  rm -rf "$store"
fi

python3 - "$out" <<'EOF'
import json, os, platform, re, sys
out = sys.argv[1]

def bench(name):
    path = os.path.join(out, name + ".json")
    if not os.path.exists(path): return {}, {}
    data = json.load(open(path))
    rows = {}
    for b in data["benchmarks"]:
        key = re.sub(r"/(min_time|iterations|manual_time).*$", "", b["name"])
        rows[key] = b
    return rows, data.get("context", {})

def kv(name):
    path = os.path.join(out, name)
    if not os.path.exists(path): return {}
    text = open(path).read()
    return {k: float(v) for k, v in re.findall(r"(\w+)=([0-9.]+)", text)}

def cpu_model():
    try:
        for line in open("/proc/cpuinfo"):
            if line.startswith("model name"): return line.split(":", 1)[1].strip()
    except OSError: pass
    return platform.processor() or "unknown"

frame, ctx = bench("frame_bench")
render, _ = bench("render_bench")
startup, _ = bench("startup_bench")
store, _ = bench("store_bench")
alloc, _ = bench("alloc_bench")
load = os.getloadavg()
print(f"Machine: {cpu_model()}, {os.cpu_count()} cores, {os.sysconf('SC_PAGE_SIZE') * os.sysconf('SC_PHYS_PAGES') // 2**30} GB, "
      f"{platform.system()} {platform.release()}; load average {load[0]:.1f} while measuring")
print(f"Date: {ctx.get('date', '?')}\n")

def ok(value, goal, less=True):
    return "met" if (value <= goal if less else value >= goal) else "**missed**"

screens = ["menu", "battle2", "battle12", "battle24", "battle48", "catching2", "catching12",
           "catching24", "catching48", "victory", "results", "list", "book", "garden"]
print("| Screen | frame step µs (goal < 200) | bare Box2D µs | frame / Box2D (goal ≤ 1.5 at 48) | "
      "render accelerated ms (goal < 4) | render software ms | heap allocs / frame (max) |")
print("|---|---|---|---|---|---|---|")
for s in screens:
    f = frame.get("BM_FrameStep/" + s, {})
    fu = f.get("frame_us")
    box = f.get("box2d_us")
    ratio = f.get("ratio")
    ra = render.get("BM_Render/accelerated/" + s, {}).get("real_time")
    rs = render.get("BM_Render/software/" + s, {}).get("real_time")
    a = alloc.get("BM_AllocationsPerFrame/" + s, {})
    cells = [s,
             f"{fu:.1f} ({fu / 200:.3f}×)" if fu is not None else "–",
             f"{box:.1f}" if box is not None else "",
             (f"{ratio:.2f}" + (f" {ok(ratio, 1.5)}" if s in ("battle48", "catching48") else "")) if ratio else "",
             f"{ra:.2f} ({ra / 4:.2f}×)" if ra is not None else "–",
             f"{rs:.1f}" if rs is not None else "–",
             f"{a.get('allocs_per_frame', 0):.2f} ({a.get('allocs_max', 0):.0f})" if a else "–"]
    print("| " + " | ".join(cells) + " |")

print("\n| Measure | figure | goal | ratio |")
print("|---|---|---|---|")
for args, what in (("1080/1920", "start-up to the first drawn frame, 1080×1920"),
                   ("540/960", "start-up to the first drawn frame, 540×960 window")):
    b = startup.get("BM_StartUp/" + args)
    if b:
        t = b["total_ms"]
        print(f"| {what} (runner {b['runner_ms']:.0f}, video {b['video_ms']:.0f}, first draw {b['draw_ms']:.0f} ms) "
              f"| {t:.0f} ms | < 300 ms | {t / 300:.2f}× {ok(t, 300)} |")
b = store.get("BM_Savebook")
if b:
    t = b["real_time"]
    print(f"| savebook, full durability ({b['keys']:.0f} keys) | {t:.2f} ms | < 5 ms | {t / 5:.2f}× {ok(t, 5)} |")
for name, what in (("memory_battle.txt", "peak memory, headless 10-minute 48-figure battle"),
                   ("memory_window_1080.txt", "peak memory, window run through every screen, 1080×1920"),
                   ("memory_window_540.txt", "peak memory, window run through every screen, 540×960")):
    m = kv(name)
    if not m: continue
    extra = f" (before the first frame {m['floor_mb']:.0f} MB, textures at the end {m['texture_mb']:.0f} MB)" if m.get("floor_mb") else ""
    print(f"| {what}{extra} | {m['peak_mb']:.0f} MB | < 96 MB | {m['peak_mb'] / 96:.2f}× {ok(m['peak_mb'], 96)} |")
for name, what in (("passes_1080.txt", "slowest main-loop pass after start-up, window through every screen and three resizes, 1080×1920"),
                   ("passes_540.txt", "the same, 540×960")):
    m = kv(name)
    if not m: continue
    print(f"| {what} (p99 {m['p99_ms']:.1f} ms, {m['over33']:.0f} of {m['passes']:.0f} passes above 33 ms; "
          f"pictures painted while a frame waited: {m['painted_on_frame']:.0f}, at most {m['paint_max_ms']:.0f} ms a pass) "
          f"| {m['max_ms']:.0f} ms | < 33 ms | {m['max_ms'] / 33:.2f}× {ok(m['max_ms'], 33)} |")
c = kv("window_cpu.txt")
if c:
    print(f"| window under Xvfb, the menu waiting for a tap, CPU over 10 s | {c['cpu_percent']:.0f} % of a core | little | |")
EOF

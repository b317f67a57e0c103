# Helpers of measure.sh: finding the prefix's processes and windows, and
# reading their CPU time and memory from /proc.

results=$(mktemp -d)

windows_path() { "$wine" winepath -w "$1" 2>/dev/null | tr -d '\r'; }

# probe_run COMMAND ARGS...: the Windows probe; Wine's console adds CRs.
probe_run() { "$wine" "$probe" "$@" 2>&1 | tr -d '\r'; }

# linux_pid_of EXE: the Wine process running EXE in this prefix only (other
# prefixes on the machine may run the same programs).
linux_pid_of() {
  local dir
  for dir in /proc/[0-9]*; do
    tr '\0' ' ' 2>/dev/null <"$dir/cmdline" | grep -qiF "$1" || continue
    tr '\0' '\n' 2>/dev/null <"$dir/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
    echo "${dir#/proc/}"; return 0
  done
  return 1
}

# cpu_ticks PID: user plus system time in clock ticks (fields 14 and 15,
# counted after the command name, which may hold spaces).
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }

# cpu_share PID COMMAND...: runs COMMAND and prints PID's CPU time over it in
# % of one core.
cpu_share() {
  local pid=$1; shift
  local t0 c0 t1 c1
  t0=$(date +%s.%N); c0=$(cpu_ticks "$pid")
  "$@" >/dev/null 2>&1
  t1=$(date +%s.%N); c1=$(cpu_ticks "$pid")
  awk -v c="$((c1 - c0))" -v hz="$(getconf CLK_TCK)" -v t0="$t0" -v t1="$t1" \
    'BEGIN { printf "cpu-percent %.3f ticks %d seconds %.1f\n", 100 * c / hz / (t1 - t0), c, t1 - t0 }'
}

vmrss_mb() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

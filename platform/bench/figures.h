#pragma once
// Benchmarks beside their limits. A bench program runs its benchmarks as usual and then prints one
// line per figure, its limit measured in the same run, their ratio and the target:
//
//   FIGURE frame of 1000 objects and 200 sequences: 41.2 us beside a bare loop 1.9 us: 21.7x (target <= 2x)
//
// Times are processor time per iteration of the benchmark's thread (the median when the benchmark
// repeats, with the spread of its runs: their standard deviation), so that other work on a busy
// machine does not move them; rates are items per second. scripts/bench prints these lines.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zbench {

struct Figure {
  const char* what;   // what is measured
  std::string run;    // the benchmark's function and arguments ("BM_X", "BM_X/32")
  const char* limitWhat;
  std::string limitRun;
  bool rate;          // compare items per second (higher is better); else time per iteration
  double target;      // time: figure / limit <= target; rate: figure / limit >= target
};

class Recorder : public benchmark::ConsoleReporter {
 public:
  struct Seen {
    double seconds = 0;    // processor time per iteration
    double perSecond = 0;  // items per second, 0 when not counted
    double spread = -1;    // standard deviation of seconds over the repetitions; < 0: one run
    int runs = 1;          // repetitions the median is taken of
    bool cpu = false;      // processor time of a benchmark (else a figure measured otherwise)
  };
  std::map<std::string, Seen> seen;
  std::map<std::string, double> spread;

  Recorder() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      // "BM_X" or "BM_X/32": the function and its arguments, without repetition or timing marks.
      std::string name = r.run_name.function_name;
      if (!r.run_name.args.empty()) name += "/" + r.run_name.args;
      const double seconds = r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "stddev") {
        spread[name] = seconds;
        if (auto it = seen.find(name); it != seen.end()) it->second.spread = seconds;
        continue;
      }
      if (r.run_type == Run::RT_Aggregate) {
        if (r.aggregate_name != "median") continue;
      } else if (seen.count(name + "#median")) {
        continue;
      }
      Seen s;
      s.seconds = seconds;
      s.cpu = true;
      if (r.run_type == Run::RT_Aggregate) s.runs = static_cast<int>(r.repetitions);
      if (auto it = spread.find(name); it != spread.end()) s.spread = it->second;
      if (auto it = r.counters.find("items_per_second"); it != r.counters.end()) s.perSecond = it->second;
      seen[name] = s;
      if (r.run_type == Run::RT_Aggregate) seen[name + "#median"] = s;
    }
  }
};

inline std::string time(double seconds) {
  char b[64];
  if (seconds >= 1e-3)
    std::snprintf(b, sizeof b, "%.3g ms", seconds * 1e3);
  else if (seconds >= 1e-6)
    std::snprintf(b, sizeof b, "%.3g us", seconds * 1e6);
  else
    std::snprintf(b, sizeof b, "%.3g ns", seconds * 1e9);
  return b;
}

inline std::string timeAndSpread(const Recorder::Seen& s) {
  std::string t = time(s.seconds);
  if (!s.cpu) return s.spread >= 0 ? t + " (spread " + time(s.spread) + ")" : t;
  t += " (processor time";
  if (s.spread >= 0) t += ", median of " + std::to_string(s.runs) + " runs, spread " + time(s.spread);
  return t + ")";
}

inline void print(const Recorder& rec, const std::vector<Figure>& figures) {
  for (const Figure& f : figures) {
    auto a = rec.seen.find(f.run), b = rec.seen.find(f.limitRun);
    if (a == rec.seen.end() || b == rec.seen.end()) {
      std::printf("FIGURE %s: not measured\n", f.what);
      continue;
    }
    char line[512];
    if (f.rate) {
      const double ratio = b->second.perSecond > 0 ? a->second.perSecond / b->second.perSecond : 0;
      std::snprintf(line, sizeof line, "FIGURE %s: %.0f/s beside %s %.0f/s: %.2f (target >= %.2g)%s", f.what,
                    a->second.perSecond, f.limitWhat, b->second.perSecond, ratio, f.target,
                    ratio >= f.target ? "" : " MISSED");
    } else {
      const double ratio = b->second.seconds > 0 ? a->second.seconds / b->second.seconds : 0;
      std::snprintf(line, sizeof line, "FIGURE %s: %s beside %s %s: %.2fx (target <= %.2gx)%s", f.what,
                    timeAndSpread(a->second).c_str(), f.limitWhat, timeAndSpread(b->second).c_str(), ratio, f.target,
                    ratio <= f.target ? "" : " MISSED");
    }
    std::puts(line);
  }
  std::fflush(stdout);
}

// The whole main() of a bench program. `measure`, when given, runs after the benchmarks and puts
// figures measured otherwise (a soak's latencies, say) into the recorder's `seen` under names the
// figures then use.
inline int run(int argc, char** argv, const std::vector<Figure>& figures,
               const std::function<void(Recorder&)>& measure = {}) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Recorder rec;
  benchmark::RunSpecifiedBenchmarks(&rec);
  benchmark::Shutdown();
  if (measure) measure(rec);
  print(rec, figures);
  return 0;
}

}  // namespace zbench

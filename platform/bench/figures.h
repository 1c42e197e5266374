#pragma once
// Benchmarks beside their limits. A bench program runs its benchmarks as usual and then prints one
// line per figure, its limit measured in the same run, their ratio and the target:
//
//   FIGURE preference set (text): 41.2 us beside a bare prepared SQLite upsert 30.1 us: 1.37x (target <= 1.5x)
//
// Times are processor time per iteration of the benchmark's thread (the median when the benchmark
// repeats, with the spread of its runs: their standard deviation), so that other work on a busy
// machine does not move them; rates are items per second. A figure measured in turn with its limit
// (`paired`) gives the median of its rounds' ratios and their middle half instead:
//
//   FIGURE frame of ...: 2.1 us beside a bare loop 1.8 us (processor time, medians of 201 rounds in
//   turn): 1.18x, middle half of the rounds 1.15-1.22x (target <= 1.5x)
//
// scripts/bench prints these lines.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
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
    // Measured in turn with its limit (paired below): the median of the rounds' ratios to the
    // limit, and the middle half of them (first to third quartile). 0 when not so measured.
    double ratio = 0, ratioLow = 0, ratioHigh = 0;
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
    } else if (a->second.ratio > 0) {
      const double ratio = a->second.ratio;
      std::snprintf(line, sizeof line,
                    "FIGURE %s: %s beside %s %s (processor time, medians of %d rounds in turn): %.2fx, "
                    "middle half of the rounds %.2f-%.2fx (target <= %.2gx)%s",
                    f.what, time(a->second.seconds).c_str(), f.limitWhat, time(b->second.seconds).c_str(),
                    a->second.runs, ratio, a->second.ratioLow, a->second.ratioHigh, f.target,
                    ratio <= f.target ? "" : " MISSED");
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

inline double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Processor time per call of `fn` over `calls` calls.
template <class F>
double perCall(F& fn, long calls) {
  const double t0 = threadSeconds();
  for (long i = 0; i < calls; ++i) fn();
  return (threadSeconds() - t0) / static_cast<double>(calls);
}

// A figure and its limit measured in turn, in the same run: `rounds` rounds, each timing a batch of
// calls of `a` and then a batch of `b` (the order swapped every other round, so that neither always
// runs on what the other left in the caches), each batch about `batch` seconds of processor time.
// A busy moment of the machine falls on both batches of its round alike, and the median of the
// rounds' ratios leaves aside the rounds it spoiled. Records under each name its median time per
// call, and on `aName` the ratio a / b.
template <class A, class B>
void paired(Recorder& rec, const std::string& aName, A a, const std::string& bName, B b, int rounds = 201,
            double batch = 2e-3) {
  auto callsFor = [batch](auto& fn) {
    long n = 1;
    double each = perCall(fn, n);
    while (each * static_cast<double>(n) < batch / 4 && n < (1L << 30)) each = perCall(fn, n *= 2);
    return std::max(1L, static_cast<long>(batch / std::max(each, 1e-12)));
  };
  const long na = callsFor(a), nb = callsFor(b);
  for (int i = 0; i < 3; ++i) perCall(a, na), perCall(b, nb);  // warm
  std::vector<double> ta, tb, ratios;
  for (int r = 0; r < rounds; ++r) {
    double x, y;
    if (r % 2 == 0) {
      x = perCall(a, na);
      y = perCall(b, nb);
    } else {
      y = perCall(b, nb);
      x = perCall(a, na);
    }
    ta.push_back(x);
    tb.push_back(y);
    if (y > 0) ratios.push_back(x / y);
  }
  auto at = [](std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
  };
  Recorder::Seen sa, sb;
  sa.seconds = at(ta, 0.5);
  sb.seconds = at(tb, 0.5);
  sa.cpu = sb.cpu = true;
  sa.runs = sb.runs = rounds;
  sa.ratio = at(ratios, 0.5);
  sa.ratioLow = at(ratios, 0.25);
  sa.ratioHigh = at(ratios, 0.75);
  rec.seen[aName] = sa;
  rec.seen[bName] = sb;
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

#include "engine/picture_painter.h"

#include <SDL.h>

#include <algorithm>
#include <deque>

#if BLOOMPOT_THREADS
#include <condition_variable>
#include <mutex>
#include <thread>
#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif
#endif

namespace bp {

namespace {

PicturePainter::Done paintJob(const PicturePainter::Job& job) {
  return {job.picture, job.ppu, paintImage(job.info, job.ppu, job.maxSide)};
}

template <class List>
auto findJob(List& list, Picture picture, double ppu) {
  return std::find_if(list.begin(), list.end(),
                      [&](const auto& j) { return j.picture == picture && j.ppu == ppu; });
}

std::optional<PicturePainter::Done> takeFirst(std::deque<PicturePainter::Done>& done) {
  if (done.empty()) return std::nullopt;
  PicturePainter::Done d = std::move(done.front());
  done.pop_front();
  return d;
}

// A finished job is handed over; a queued one is dropped, for the caller to paint.
std::optional<PicturePainter::Done> claimFrom(std::deque<PicturePainter::Done>& done,
                                              std::deque<PicturePainter::Job>& queue,
                                              Picture picture, double ppu) {
  if (auto it = findJob(done, picture, ppu); it != done.end()) {
    PicturePainter::Done d = std::move(*it);
    done.erase(it);
    return d;
  }
  if (auto it = findJob(queue, picture, ppu); it != queue.end()) queue.erase(it);
  return std::nullopt;
}

}  // namespace

#if BLOOMPOT_THREADS

// One worker, started with the first job. Painting runs outside the lock; the frame's thread
// only ever waits for the one picture it needs now.
struct PicturePainter::Impl {
  std::mutex mu;
  std::condition_variable work;      // a job was queued, or the worker is to stop
  std::condition_variable finished;  // a job was painted
  std::deque<Job> queue;
  std::deque<Done> done;
  bool busy = false;
  Picture busyPicture = kNoPicture;
  double busyPpu = 0;
  bool stop = false;
  std::thread worker;

  void run() {
#if defined(__linux__)
    // Behind the frame's thread when the cores are few: painting ahead may wait, a frame not.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
    std::unique_lock lock(mu);
    for (;;) {
      work.wait(lock, [this] { return stop || !queue.empty(); });
      if (stop) return;
      Job job = std::move(queue.front());
      queue.pop_front();
      busy = true;
      busyPicture = job.picture;
      busyPpu = job.ppu;
      lock.unlock();
      Done d = paintJob(job);
      lock.lock();
      busy = false;
      done.push_back(std::move(d));
      finished.notify_all();
    }
  }
};

PicturePainter::PicturePainter() : impl_(std::make_unique<Impl>()) {}

PicturePainter::~PicturePainter() {
  {
    std::lock_guard lock(impl_->mu);
    impl_->stop = true;
    impl_->queue.clear();
  }
  impl_->work.notify_all();
  if (impl_->worker.joinable()) impl_->worker.join();
}

void PicturePainter::request(Job job) {
  Impl& m = *impl_;
  {
    std::lock_guard lock(m.mu);
    m.queue.push_back(std::move(job));
    if (!m.worker.joinable()) m.worker = std::thread([&m] { m.run(); });
  }
  m.work.notify_one();
}

void PicturePainter::dropQueued() {
  std::lock_guard lock(impl_->mu);
  impl_->queue.clear();
}

std::optional<PicturePainter::Done> PicturePainter::take() {
  std::lock_guard lock(impl_->mu);
  return takeFirst(impl_->done);
}

std::optional<PicturePainter::Done> PicturePainter::claim(Picture picture, double ppu) {
  Impl& m = *impl_;
  std::unique_lock lock(m.mu);
  m.finished.wait(lock, [&] { return !(m.busy && m.busyPicture == picture && m.busyPpu == ppu); });
  return claimFrom(m.done, m.queue, picture, ppu);
}

void PicturePainter::pump(double) {}

bool PicturePainter::idle() const {
  std::lock_guard lock(impl_->mu);
  return impl_->queue.empty() && !impl_->busy;
}

bool PicturePainter::threaded() {
  return true;
}

#else

// No threads (the browser): the jobs wait for pump().
struct PicturePainter::Impl {
  std::deque<Job> queue;
  std::deque<Done> done;
};

PicturePainter::PicturePainter() : impl_(std::make_unique<Impl>()) {}

PicturePainter::~PicturePainter() = default;

void PicturePainter::request(Job job) {
  impl_->queue.push_back(std::move(job));
}

void PicturePainter::dropQueued() {
  impl_->queue.clear();
}

std::optional<PicturePainter::Done> PicturePainter::take() {
  return takeFirst(impl_->done);
}

std::optional<PicturePainter::Done> PicturePainter::claim(Picture picture, double ppu) {
  return claimFrom(impl_->done, impl_->queue, picture, ppu);
}

void PicturePainter::pump(double seconds) {
  Impl& m = *impl_;
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 start = SDL_GetPerformanceCounter();
  while (!m.queue.empty() && (SDL_GetPerformanceCounter() - start) / freq < seconds) {
    Job job = std::move(m.queue.front());
    m.queue.pop_front();
    m.done.push_back(paintJob(job));
  }
}

bool PicturePainter::idle() const {
  return impl_->queue.empty();
}

bool PicturePainter::threaded() {
  return false;
}

#endif

}  // namespace bp

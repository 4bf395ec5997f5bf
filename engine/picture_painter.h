// Paints pictures ahead of need, away from the frame: on a worker thread of its own where the
// build has threads (BLOOMPOT_THREADS), else on the caller's thread in slices of time given by
// pump(). Each job paints into an image of its own; nothing here touches the renderer, so the
// images are uploaded by whoever takes them (on the renderer's thread). Internal to the engine.
#pragma once

#include <memory>
#include <optional>

#include "engine/cairo_texture.h"
#include "engine/pictures.h"

namespace bp {

class PicturePainter {
 public:
  struct Job {
    Picture picture = kNoPicture;
    PictureInfo info;  // a copy: the registry may grow while the job waits
    double ppu = 0;
    int maxSide = 0;
  };
  struct Done {
    Picture picture = kNoPicture;
    double ppu = 0;
    PaintedImage image;  // empty when painting failed
  };

  PicturePainter();
  // Waits for the picture being painted, if any; queued jobs are dropped.
  ~PicturePainter();
  PicturePainter(const PicturePainter&) = delete;
  PicturePainter& operator=(const PicturePainter&) = delete;

  // Queues a job behind the others. The caller queues a picture at a density once.
  void request(Job job);
  // Drops every queued job not yet begun (the one being painted finishes and can be taken).
  void dropQueued();
  // A finished job, oldest first; nothing when none is finished.
  std::optional<Done> take();
  // The picture at ppu, now: a finished job is handed over, one being painted is waited for,
  // a queued one is taken out of the queue and nothing is returned (the caller paints it, as
  // it does a picture never asked for).
  std::optional<Done> claim(Picture picture, double ppu);
  // Without a worker thread: paints queued jobs on this thread while `seconds` are left (a job
  // is begun only while time is left, and runs to its end). With one: does nothing.
  void pump(double seconds);
  // True when no job is queued or being painted.
  bool idle() const;
  // True when the build paints on a thread of its own.
  static bool threaded();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace bp

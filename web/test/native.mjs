// The desktop game under the control protocol (`bloompot --headless --control`), for comparing
// answer by answer with the page.
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';

export class NativeGame {
  // args: extra command-line options (--seed, --screen, --store, --ads); cwd: its folder.
  constructor(binary, args, cwd = undefined) {
    this.proc = spawn(binary, ['--headless', '--control', ...args], {
      cwd,
      stdio: ['pipe', 'pipe', 'inherit'],
      env: { ...process.env, SDL_AUDIODRIVER: 'dummy', SDL_VIDEODRIVER: 'offscreen' },
    });
    this.waiting = [];
    this.exited = new Promise((resolve) => this.proc.on('exit', (code) => {
      for (const w of this.waiting) w.reject(new Error(`the game exited (${code}) before answering`));
      this.waiting = [];
      resolve(code);
    }));
    createInterface({ input: this.proc.stdout }).on('line', (line) => {
      const w = this.waiting.shift();
      if (w) w.resolve(line);
    });
  }

  // Sends one command; resolves with its answer line.
  send(line) {
    return new Promise((resolve, reject) => {
      this.waiting.push({ resolve, reject });
      this.proc.stdin.write(line + '\n');
    });
  }

  async close() {
    if (this.proc.exitCode === null) {
      this.proc.stdin.end();
      await this.exited;
    }
  }
}

// The server and the browser one test file shares: started before its tests, ended after.
import { before, after } from 'node:test';
import { Server, Browser } from './browser.mjs';

export function siteAndBrowser() {
  const env = {};
  before(async () => {
    env.server = await new Server().start();
    env.browser = await new Browser().launch();
  });
  after(async () => {
    await env.browser?.close();
    await env.server?.stop();
  });
  return env;
}

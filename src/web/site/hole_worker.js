// The page's endless holes, proven away from its frames: the same
// WebAssembly as the page's game. Each message is a hole number; each
// answer is what the page needs to rebuild the hole ({number, attempt,
// par, proof}) and how long the proof took (ms).
"use strict";

importScripts("zembrolt.js");

const ready = createZembrolt({ print: () => {}, printErr: (t) => console.error(t) });

onmessage = async (event) => {
  const game = await ready;
  const number = event.data.number;
  const start = performance.now();
  game._zembrolt_prove_hole(number);
  const ms = performance.now() - start;
  postMessage({
    number,
    attempt: game._zembrolt_proven_attempt(),
    par: game._zembrolt_proven_par(),
    proof: game.UTF8ToString(game._zembrolt_proven_proof()),
    ms,
  });
};

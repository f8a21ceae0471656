// Counts, from outside the page, the browser frames in which the game drew: the first draw call
// of each frame counts it. Put in before the page's own scripts
// (Page.addScriptToEvaluateOnNewDocument), so the page carries no measuring code. The page then
// has `zarvokFrames` (frames drawn), `zarvokFrameTimes` (each one's performance.now() at its
// first draw call) and `zarvokFirstFrame` (the time of the browser frame after the first drawn).
export const frameHooks = `(() => {
  window.zarvokFrames = 0;
  window.zarvokFrameTimes = [];
  let drawnThisFrame = false;
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (...args) {
    const context = getContext.apply(this, args);
    if (context && context.drawArrays && !context.zarvokCounted) {
      context.zarvokCounted = true;
      for (const name of ['drawArrays', 'drawElements']) {
        const draw = context[name];
        context[name] = function (...drawArgs) {
          if (!drawnThisFrame) {
            drawnThisFrame = true;
            ++window.zarvokFrames;
            window.zarvokFrameTimes.push(performance.now());
            requestAnimationFrame(() => {
              drawnThisFrame = false;
              if (window.zarvokFirstFrame === undefined) window.zarvokFirstFrame = performance.now();
            });
          }
          return draw.apply(this, drawArgs);
        };
      }
    }
    return context;
  };
})()`;

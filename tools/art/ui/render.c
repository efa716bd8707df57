/*
 * Converts the images named from the second argument on to PNG, in the directory given first.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <stdio.h>
int main(int argc,char**argv){
  SDL_Init(0); IMG_Init(IMG_INIT_PNG);
  int bad=0;
  for(int i=2;i<argc;i++){
    SDL_Surface*s=IMG_Load(argv[i]);
    if(!s){printf("FAIL %s %s\n",argv[i],IMG_GetError());bad++;continue;}
    /* The extension stays: "in/a.jpg" becomes "a.jpg.png". */
    const char*b=strrchr(argv[i],'/'); b=b?b+1:argv[i];
    char out[1024]; snprintf(out,sizeof out,"%s/%s.png",argv[1],b);
    if(IMG_SavePNG(s,out)){printf("SAVEFAIL %s\n",out);bad++;}
    else printf("ok %s %dx%d\n",b,s->w,s->h);
    SDL_FreeSurface(s);
  }
  return bad;
}
